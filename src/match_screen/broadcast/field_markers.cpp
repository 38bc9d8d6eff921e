#include "match_screen/broadcast/field_markers.h"

#include <string>

#include "core/lists.h"
#include "core/numbers.h"
#include "match/field/geometry.h"
#include "match_screen/widgets.h"

namespace broadcast {
namespace {

constexpr float kDotSize = 22.0f;
constexpr float kPlateHeight = 19.0f;
constexpr float kNarrowestPlate = 76.0f;
/// Wider plates would cover too much of the field: longer names are shortened.
constexpr float kWidestPlate = 124.0f;
constexpr float kNamePadding = 7.0f;
/// The room for "주력 72" at the right end of a runner's plate.
constexpr float kSpeedWidth = 56.0f;
/// Between two badges that would otherwise lie on each other.
constexpr float kBadgeGap = 2.0f;

/// A point of the fixed field as shares of the picture.
Vec2 ScaleFieldPoint(Vec2 point) {
    return ui::kCenter + Vec2{point.x / kReferenceFieldWidth, point.y / kReferenceFieldHeight};
}

/// The home club wears white with pinstripes, the visitors their own colour.
ui::Node CreateDot(ui::Node layer, std::string_view name, const PlayerRef& player,
                   const MarkerStyle& style) {
    const ui::Node dot =
        Dot(layer, name, style.homeClub ? kWhite : style.color, ui::kCenter, kDotSize)
            .Shadow(Rgb(0x000000, 110), {0, -1.5f}, 3);
    if (style.homeClub) {
        // Faint enough that the dark number on top still reads in a small window.
        dot.AddImage("HomePinstripes", ui::LoadPicture("UI/Generated/home_marker_pinstripes"))
            .Tint(style.color.WithAlpha(0.4f));
    } else {
        dot.Outline(Rgb(0xFFFFFF, 170));
    }
    const bool light = style.homeClub || style.color.Luma() > 0.58f;
    dot.AddText("JerseyNumber", NumberOf(player),
                Bold(0.52f * kDotSize, light ? Color::Bytes(20, 25, 24) : kWhite, ui::kCenter));
    return dot;
}

/// A name plate `gap` units beyond that side of the dot, `extra` units wider than its name. The
/// name is shortened to fit the widest plate, and the plate then fits the name.
ui::Node AddPlate(ui::Node dot, Vec2 side, float gap, std::string_view name, float extra = 0.0f) {
    const Vec2 outward = (side - ui::kCenter) * 2.0f;
    const ui::Node plate =
        dot.AddImage("NameCapsule", ui::LoadPicture("UI/Generated/player_name_capsule"))
            .Tint(kWhite.WithAlpha(0.65f))
            .Sliced(38.0f, 9.5f)
            .Pin(side, outward * gap, {kWidestPlate, kPlateHeight})
            .Pivot(ui::kCenter - outward / 2.0f);
    const ui::Node text =
        plate.AddText("PlayerName", "", Bold(kSmallestTextSize, kWhite, ui::kCenter))
            .Inset(kNamePadding, 1, kNamePadding + extra, 1)
            .Ellipsis();
    ShowName(text, name);
    plate.Width(std::max(kNarrowestPlate, text.NeededWidth() + 2 * kNamePadding + extra));
    return plate;
}

/// Fielders are named above and runners below, so that the names at a base do not cover each other.
void LabelRunner(ui::Node dot, const RunnerMarker& runner) {
    if (!runner.showsSpeed) {
        AddPlate(dot, ui::kRight, 4, NameOf(runner.player));
        return;
    }
    const ui::Node plate = AddPlate(dot, ui::kBottom, 4, NameOf(runner.player), kSpeedWidth);
    plate.Child("PlayerName").Align(ui::kLeft);
    plate
        .AddText("RunnerSpeed", RunnerSpeedText(runner.player),
                 Bold(kSmallestTextSize, Color::Bytes(105, 239, 162), ui::kRight))
        .Anchor(1, 0, 1, 1)
        .Pivot(ui::kRight)
        .At(-kNamePadding, 0)
        .Size(kSpeedWidth - kNamePadding, -2);
}

void LabelFielder(ui::Node dot, const FielderMarker& fielder) {
    const Vec2 side = fielder.key == FieldPosition::Catcher ? ui::kLeft : ui::kTop;
    const float gap = fielder.key == FieldPosition::Pitcher ? 11.0f : 4.0f;
    AddPlate(dot, side, gap, fielder.player ? fielder.player->name : PositionKey(fielder.key));
}

/// Returns the bar's fill.
ui::Node AddPitcherStaminaBar(ui::Node dot) {
    const ui::Node bar = dot.AddPanel("StaminaBar", {0.04f, 0.07f, 0.08f, 0.9f})
                             .Anchor(ui::kTop)
                             .Pivot(ui::kBottom)
                             .At(0, 4)
                             .Size(52, 6);
    return bar.AddPanel("StaminaFill", kWhite).Inset(1);
}

int IdOf(const PlayerRef& player) {
    return player ? player->id : 0;
}

}  // namespace

bool FieldMarkers::Marker::Shows(const PlayerRef& player, const MarkerStyle& style,
                                 bool speed) const {
    return dot && playerId == IdOf(player) && homeClub == style.homeClub && showsSpeed == speed;
}

FieldMarkers::FieldMarkers(ui::Node background)
    : fielderLayer_(background.AddGroup("FielderLayer")),
      runnerLayer_(background.AddGroup("RunnerLayer")) {
    const ui::Node ballLayer = background.AddGroup("BallLayer");
    ballShadow_ = ballLayer.AddImage("BallShadow", ui::LoadPicture("UI/dot_circle")).Visible(false);
    ballSphere_ = Dot(ballLayer, "Ball", kWhite, ui::kCenter, 10.0f)
                      .Outline(Rgb(0x000000, 120))
                      .Visible(false);
}

void FieldMarkers::Show(const FieldView& view) {
    ShowFielders(view);
    ShowRunners(view);
    ShowBall(view.ball);
    KeepBadgesApart(view);
    KeepNamePlatesApart(view);
}

void FieldMarkers::ShowFielders(const FieldView& view) {
    fielderLayer_.Visible(!view.fielders.empty());
    for (const FielderMarker& fielder : view.fielders) {
        Marker& marker = fielders_[static_cast<std::size_t>(fielder.key)];
        if (!marker.Shows(fielder.player, view.fieldingStyle, false)) {
            marker.dot.Destroy();
            marker = {CreateDot(fielderLayer_, fmt::format("Fielder_{}", PositionKey(fielder.key)),
                                fielder.player, view.fieldingStyle),
                      IdOf(fielder.player), view.fieldingStyle.homeClub};
            LabelFielder(marker.dot, fielder);
            if (fielder.key == FieldPosition::Pitcher)
                staminaFill_ = AddPitcherStaminaBar(marker.dot);
        }
        marker.dot.Anchor(ScaleFieldPoint(fielder.position));
    }
    staminaFill_.Filled(view.pitcherEnergy).Tint(StaminaColor(view.pitcherEnergy));
}

void FieldMarkers::ShowRunners(const FieldView& view) {
    std::erase_if(runners_, [&](const auto& entry) {
        const bool gone = !Any(
            view.runners, [&](const RunnerMarker& runner) { return runner.id == entry.first; });
        if (gone) entry.second.dot.Destroy();
        return gone;
    });
    for (const RunnerMarker& runner : view.runners) {
        Marker& marker = runners_[runner.id];
        if (!marker.Shows(runner.player, view.battingStyle, runner.showsSpeed)) {
            marker.dot.Destroy();
            marker = {CreateDot(runnerLayer_, runner.showsSpeed ? "Runner" : "Batter",
                                runner.player, view.battingStyle),
                      IdOf(runner.player), view.battingStyle.homeClub, runner.showsSpeed};
            LabelRunner(marker.dot, runner);
        }
        marker.dot.Anchor(ScaleFieldPoint(runner.position));
    }
}

/// A fielder who stands where a runner does, as at a base, steps aside on the picture, so that
/// neither badge hides the other's number and nobody seems to wear the other's.
void FieldMarkers::KeepBadgesApart(const FieldView& view) const {
    const ui::Rect park = fielderLayer_.ScreenRect();
    if (park.Empty()) return;
    for (const FielderMarker& fielder : view.fielders) {
        const ui::Node dot = fielders_[static_cast<std::size_t>(fielder.key)].dot;
        const ui::Rect badge = dot.ScreenRect();
        Vec2 step{};
        for (const RunnerMarker& runner : view.runners) {
            const ui::Rect other = runners_.at(runner.id).dot.ScreenRect();
            const float apart =
                0.5f * (badge.width + other.width) + kBadgeGap * park.width / kReferenceFieldWidth;
            const Vec2 away = badge.Center() - other.Center();
            const float distance = away.Length();
            if (distance >= apart) continue;
            // Straight on top of him, the fielder steps toward the plate's side of the base.
            step += (distance > 0.01f ? away / distance : Vec2{-1.0f, 0.0f}) * (apart - distance);
        }
        if (step == Vec2{}) continue;
        dot.Anchor(ScaleFieldPoint(fielder.position) +
                   Vec2{step.x / park.width, step.y / park.height});
    }
}

/// As players pass each other their name plates would cover one another and their badges. The
/// badges are always shown; the plate nearest the ball, or without a ball the runner's, is shown
/// whole, and one that would lie on a badge or on a plate shown already is hidden until they part.
void FieldMarkers::KeepNamePlatesApart(const FieldView& view) const {
    struct Plate {
        ui::Node node;
        float priority = 0.0f;
    };
    const auto priorityAt = [&](Vec2 position, float withoutBall) {
        return view.ball ? (position - view.ball->position).Length() : withoutBall;
    };
    std::vector<Plate> plates;
    plates.reserve(view.fielders.size() + view.runners.size());
    for (const RunnerMarker& runner : view.runners) {
        plates.push_back(
            {runners_.at(runner.id).dot.Child("NameCapsule"), priorityAt(runner.position, 0.0f)});
    }
    for (const FielderMarker& fielder : view.fielders) {
        plates.push_back({fielders_[static_cast<std::size_t>(fielder.key)].dot.Child("NameCapsule"),
                          priorityAt(fielder.position, 1.0f)});
    }
    std::vector<ui::Rect> shown;
    shown.reserve(2 * plates.size());
    for (const ui::Node layer : {fielderLayer_, runnerLayer_}) {
        for (const ui::Node dot : layer.Children()) shown.push_back(dot.ScreenRect());
    }
    for (const Plate& plate : SortedBy(plates, &Plate::priority)) {
        const ui::Rect box = plate.node.ScreenRect();
        const bool covers =
            Any(shown, [&](const ui::Rect& other) { return !box.Overlap(other).Empty(); });
        plate.node.Visible(!covers);
        if (!covers) shown.push_back(box);
    }
}

void FieldMarkers::ShowBall(const std::optional<BallMarker>& ball) const {
    ballSphere_.Visible(ball.has_value());
    ballShadow_.Visible(ball && ball->hasShadow);
    if (!ball) return;
    const float altitude = Clamp01(ball->height / 55.0f);
    ballSphere_.Anchor(ScaleFieldPoint(ball->position + Vec2{0.0f, ball->height}))
        .Scale(1.0f + 0.35f * altitude);
    ballShadow_.Anchor(ScaleFieldPoint(ball->position))
        .Size(16.0f - 6.0f * altitude, 8.0f - 3.0f * altitude)
        .Tint(kBlack.WithAlpha(0.32f - 0.19f * altitude));
}

}  // namespace broadcast
