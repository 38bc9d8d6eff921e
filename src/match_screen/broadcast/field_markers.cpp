#include "match_screen/broadcast/field_markers.h"

#include <string>

#include "core/lists.h"
#include "core/numbers.h"
#include "match/field/geometry.h"
#include "match_screen/widgets.h"

namespace broadcast {
namespace {

constexpr float kDotSize = 20.0f;
constexpr Vec2 kCapsuleSize{76.0f, 19.0f};
constexpr Vec2 kSpeedCapsuleSize{126.0f, 19.0f};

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

/// A name plate `gap` units beyond that side of the dot.
ui::Node AddCapsule(ui::Node dot, Vec2 side, float gap, Vec2 size) {
    const Vec2 outward = (side - ui::kCenter) * 2.0f;
    return dot.AddImage("NameCapsule", ui::LoadPicture("UI/Generated/player_name_capsule"))
        .Tint(kWhite.WithAlpha(0.65f))
        .Sliced(38.0f, 9.5f)
        .Pin(side, outward * gap, size)
        .Pivot(ui::kCenter - outward / 2.0f);
}

ui::Node AddName(ui::Node capsule, std::string_view name) {
    return capsule.AddText("PlayerName", name, Bold(11, kWhite, ui::kCenter))
        .Inset(7, 1, 7, 1)
        .AutoSize(8, 11)
        .Ellipsis();
}

/// Fielders are named above and runners below, so that the names at a base do not cover each other.
void LabelRunner(ui::Node dot, const RunnerMarker& runner) {
    if (!runner.showsSpeed) {
        AddName(AddCapsule(dot, ui::kRight, 4, kCapsuleSize), NameOf(runner.player));
        return;
    }
    const ui::Node capsule = AddCapsule(dot, ui::kBottom, 4, kSpeedCapsuleSize);
    AddName(capsule, NameOf(runner.player))
        .Anchor(0, 0, 0.64f, 1)
        .Inset(7, 1, 2, 1)
        .Align(ui::kLeft);
    capsule
        .AddText("RunnerSpeed", RunnerSpeedText(runner.player),
                 Bold(9.5f, Color::Bytes(105, 239, 162), ui::kRight))
        .Anchor(0.64f, 0, 1, 1)
        .Inset(1, 1, 6, 1);
}

void LabelFielder(ui::Node dot, const FielderMarker& fielder) {
    const Vec2 side = fielder.key == FieldPosition::Catcher ? ui::kLeft : ui::kTop;
    const float gap = fielder.key == FieldPosition::Pitcher ? 11.0f : 4.0f;
    AddName(AddCapsule(dot, side, gap, kCapsuleSize),
            fielder.player ? fielder.player->name : PositionKey(fielder.key));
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

/// As players pass each other their name plates would cover one another. The plate nearest the
/// ball, or without a ball the runner's, is shown whole, and one that would lie on a plate shown
/// already is hidden until they part.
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
    shown.reserve(plates.size());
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
