/*
 * Draws the pitch panel: a line of text, a grid of nine cells, a marker and home plate. The
 * constructor builds the nodes once; the two Show methods then only change their text, tint or
 * place, and neither needs the other to run first.
 */
#include "match_screen/broadcast/strike_zone.h"

#include "core/lists.h"
#include "match_screen/widgets.h"
#include "ui/sketch.h"

namespace broadcast {
namespace {

constexpr Color kRestingCell = kWhite.WithAlpha(0.12f);
constexpr int kBlazingKmh = 150;

void DrawHomePlate(ui::Sketch& sketch) {
    // Fractions of the area with y upward, so the plate's point is {0.5, 0} at the bottom.
    constexpr std::array<Vec2, 5> kCorners{{{0, 1}, {1, 1}, {1, 0.4f}, {0.5f, 0}, {0, 0.4f}}};
    const ui::Rect area = sketch.Area();
    sketch.Fan(area.Center(), Map(kCorners, [&](Vec2 corner) { return area.At(corner); }),
               Rgb(0xFFFFFF, 148));
}

}  // namespace

StrikeZone::StrikeZone(ui::Node panel) {
    const ui::Node root =
        Panel(panel, "BroadcastStrikeZone", Rgb(0x0A1415, 205), {0.07f, 0.04f, 0.94f, 0.44f})
            .Rounded(6);
    info_ =
        Text(root, "PitchInfo", "-", Bold(15, kWhite, ui::kCenter), {0.04f, 0.82f, 0.96f, 0.98f});
    const ui::Node zone = Panel(root, "Zone", Rgb(0xFFFFFF, 8), {0.2f, 0.24f, 0.8f, 0.72f});
    for (int index = 0; index < Count(cells_); ++index) {
        const int column = index % 3;
        const int row = index / 3;
        // Anchors count from the bottom, so rows are turned over: index 5 is column 2, row 1, and
        // spans y 1/3 to 2/3.
        cells_[index] =
            Panel(zone, fmt::format("Cell_{}_{}", column, row), kRestingCell,
                  {column / 3.0f, 1 - (row + 1) / 3.0f, (column + 1) / 3.0f, 1 - row / 3.0f})
                .Inset(1.0f);
    }
    marker_ = Dot(zone, "PitchMarker", kWhite, ui::kCenter, 14.0f)
                  .Outline(Rgb(0x0A1415), 1.5f)
                  .Visible(false);
    root.AddGroup("HomePlate").Anchor({0.5f, 0.085f}).Size(34, 24).Draw(DrawHomePlate);
}

void StrikeZone::ShowInfo(const PitchDecision& pitch) const {
    info_.Text(fmt::format("{}  {} km/h", PitchTypeName(pitch.pitchType), pitch.velocity))
        .Tint(pitch.velocity >= kBlazingKmh ? Rgb(0x12C468) : kWhite);
}

void StrikeZone::ShowLocation(const PitchDecision& pitch) const {
    for (int index = 0; index < Count(cells_); ++index) {
        // A ball lights no cell. Retinting each cell also puts out the previous pitch's light.
        const bool lit = pitch.pitchResult != PitchResult::Ball && pitch.zoneX == index % 3 &&
                         pitch.zoneY == index / 3;
        cells_[index].Tint(lit ? Color{0.9f, 1.0f, 0.35f, 0.82f} : kRestingCell);
    }
    // Halved so that -1 to 1 spans the zone: 1 gives 0.5 + 0.5, the right edge.
    marker_.Visible(true).Anchor(ui::kCenter + Vec2{pitch.locationX, pitch.locationY} / 2.0f);
}

}  // namespace broadcast
