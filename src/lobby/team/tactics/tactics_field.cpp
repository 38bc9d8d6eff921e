/*
 * Places the nine fielder markers on the ballpark and acts out a short bunt or steal preview. A
 * marker's spot is its base spot from kFielders, moved along the line from behind home by the
 * depth setting of its unit. Markers are built at the spot for the old tactics and slide to the
 * spot for the new ones. The preview puts its figures in one layer and starts separate coroutines
 * on it that share no state, so their delays and lengths alone keep ball and runner in step. The
 * last one removes the whole layer.
 */
#include "lobby/team/tactics/tactics_field.h"

#include <fmt/format.h>

#include "core/numbers.h"
#include "core/routine.h"
#include "lobby/shell/kit/widgets.h"

namespace FreshLobbyRuntime {
namespace {

enum class Unit { Battery, Infield, Outfield };

struct Fielder {
    std::string_view code;
    Vec2 spot;
    Unit unit;
};

// StepsBack has no case for Battery, so the catcher and the pitcher stay put under each depth
// setting.
constexpr Fielder kFielders[] = {
    {"C", {0.50f, 0.12f}, Unit::Battery},   {"P", {0.50f, 0.36f}, Unit::Battery},
    {"1B", {0.70f, 0.43f}, Unit::Infield},  {"2B", {0.59f, 0.58f}, Unit::Infield},
    {"3B", {0.30f, 0.43f}, Unit::Infield},  {"SS", {0.41f, 0.58f}, Unit::Infield},
    {"LF", {0.22f, 0.71f}, Unit::Outfield}, {"CF", {0.50f, 0.80f}, Unit::Outfield},
    {"RF", {0.78f, 0.71f}, Unit::Outfield},
};

/// Depth is measured along the line from here.
constexpr Vec2 kBehindHome{0.50f, 0.10f};
constexpr Vec2 kMound{0.50f, 0.36f};
constexpr Vec2 kHomePlate{0.50f, 0.125f};
constexpr Vec2 kBattersBox = kHomePlate + Vec2{0.018f, 0.0f};
constexpr Vec2 kFirstBase{0.70f, 0.43f};
constexpr Vec2 kSecondBase{0.50f, 0.58f};
// This is 8 % of the way from first to second, about (0.684, 0.442).
constexpr Vec2 kRunnersLead = Lerp(kFirstBase, kSecondBase, 0.08f);
constexpr Vec2 kBuntStop{0.43f, 0.23f};

// In seconds.
constexpr float kSlideLength = 0.45f;
constexpr float kPitchLength = 0.35f;
constexpr float kBuntLength = 2.8f;
constexpr float kStealLength = 3.2f;
constexpr float kHoldAfter = 0.7f;

// Gives a signed distance in shares of the ballpark, negative towards home. A depth without a case
// here leaves the fielder on his base spot.
float StepsBack(Unit unit, const TeamTacticsData& tactics) {
    if (unit == Unit::Outfield) {
        if (tactics.outfieldDepth == OutfieldDepth::Shallow) return -0.035f;
        if (tactics.outfieldDepth == OutfieldDepth::Deep) return 0.04f;
    } else if (unit == Unit::Infield) {
        if (tactics.infieldDepth == InfieldDepth::In) return -0.04f;
        if (tactics.infieldDepth == InfieldDepth::Back) return 0.03f;
    }
    return 0.0f;
}

// Multiplies the unit direction from behind home by the signed step. The CF at (0.50, 0.80) stands
// straight up that line, so Deep takes him to (0.50, 0.84) and Shallow to (0.50, 0.765).
Vec2 TacticsMarkerSpot(const Fielder& fielder, const TeamTacticsData& tactics) {
    return fielder.spot +
           (fielder.spot - kBehindHome).Normalized() * StepsBack(fielder.unit, tactics);
}

// Starts fast and slows towards the end: halfway through the time, 1 - 0.5 * 0.5 = 0.75 of the way
// is done.
constexpr float EaseOut(float t) {
    const float left = 1.0f - Clamp01(t);
    return 1.0f - left * left;
}

// With zero seconds the loop is skipped, so nothing is divided by zero and the node goes straight
// to its target.
Routine Move(ui::Node node, Vec2 from, Vec2 to, float seconds, float (*ease)(float) = Smooth01) {
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += Scheduler::Main().DeltaTime()) {
        node.Anchor(Lerp(from, to, ease(elapsed / seconds)));
        co_await NextFrame();
    }
    // The loop ends before the elapsed share reaches 1, so the exact target has to be set here.
    node.Anchor(to);
}

Routine RunAfter(float delay, ui::Node runner, Vec2 from, Vec2 to, float seconds) {
    co_await Wait(delay);
    co_await Move(runner, from, to, seconds);
}

Routine PitchAndThrowToSecond(ui::Node ball) {
    co_await Wait(0.55f);
    co_await Move(ball, kMound, kHomePlate, kPitchLength);
    co_await Wait(0.15f);
    co_await Move(ball, kHomePlate, kSecondBase, 0.85f);
}

Routine PitchAndBunt(ui::Node ball) {
    co_await Wait(0.5f);
    co_await Move(ball, kMound, kHomePlate, kPitchLength);
    co_await Move(ball, kHomePlate, kBuntStop, 0.85f, EaseOut);
}

Routine RemoveAfter(float seconds, ui::Node node) {
    co_await Wait(seconds);
    node.Destroy();
}

ui::Node DemoFigure(ui::Node layer, std::string_view name, Color color, float size, Vec2 spot) {
    return Circle(layer, name, color).Anchor(spot).Size(size, size);
}

}  // namespace

ui::Node TacticsSurface(ui::Node parent, std::string_view name, bool selected) {
    return ApplyLobbySurface(
        parent.AddPanel(name, selected ? palette::kAccent : kClear),
        selected ? "Generated/tactics_button_selected" : "Generated/tactics_button_normal");
}

void BuildTacticsMarkers(ui::Node ballpark, const TeamTacticsData& before,
                         const TeamTacticsData& now) {
    for (const Fielder& fielder : kFielders) {
        const Vec2 start = TacticsMarkerSpot(fielder, before);
        const Vec2 target = TacticsMarkerSpot(fielder, now);
        const ui::Node marker =
            TacticsSurface(ballpark, fmt::format("TacticsMarker{}", fielder.code))
                .Anchor(start)
                .Size(54, 38);
        const Color ink = fielder.code == "P" ? palette::kAccent : palette::kInk;
        Text(marker, "Label", fielder.code, Bold(14, ink, ui::kCenter));
        // Both spots come from the same arithmetic, so equal tactics give exactly equal values and
        // the marker needs no routine.
        if (start != target) marker.Run(Move(marker, start, target, kSlideLength));
    }
}

void BuildTacticsPlayDemo(ui::Node ballpark, TacticsDemo demo) {
    if (demo == TacticsDemo::None) return;
    const bool steal = demo == TacticsDemo::Steal;
    const ui::Node layer = ballpark.AddGroup("DemoRoot");
    const ui::Node ball = DemoFigure(layer, "DemoBall", Color::Bytes(240, 244, 248), 11, kMound);
    const ui::Node batter =
        DemoFigure(layer, "DemoBatter", Color::Bytes(232, 238, 236), 28, kBattersBox);
    const ui::Node core = Circle(batter, "Core", Color::Bytes(31, 47, 43)).Inset(3);
    Text(core, "Label", "타", Bold(12, Color::Bytes(238, 244, 241), ui::kCenter));
    Text(layer, "DemoCaption", steal ? "작전 미리보기 : 도루" : "작전 미리보기 : 번트",
         Plain(11.5f, palette::kMuted, ui::kRight))
        .Anchor(0.5f, 0.015f, 0.97f, 0.075f);

    if (steal) {
        // He beats the throw by a hair, and must not hide the ball.
        const ui::Node runner =
            DemoFigure(layer, "DemoRunner", palette::kAccent, 14, kRunnersLead).ToBack();
        // The runner arrives after 0.45 + 1.4 = 1.85 seconds and the ball after 0.55 + 0.35 + 0.15
        // + 0.85 = 1.9. A change to one of these times can turn the result round.
        layer.Run(RunAfter(0.45f, runner, kRunnersLead, kSecondBase, 1.4f));
        layer.Run(PitchAndThrowToSecond(ball));
    } else {
        // The pitch reaches the plate at 0.5 + 0.35 = 0.85 seconds, so the batter sets off 0.1
        // seconds after the bunt.
        layer.Run(RunAfter(0.95f, batter, kHomePlate, kFirstBase, 1.35f));
        layer.Run(PitchAndBunt(ball));
    }
    // The moves have ended by then: the steal is removed at 3.9 seconds and the bunt at 3.5.
    layer.Run(RemoveAfter((steal ? kStealLength : kBuntLength) + kHoldAfter, layer));
}

}  // namespace FreshLobbyRuntime
