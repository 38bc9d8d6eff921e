/*
 * Draws two players' values as five-cornered shapes over a web of rings and spokes. One helper
 * turns a reach for each axis into points round the centre, and rings, spokes and players all go
 * through it, so their corners lie on the same angles. The drawing callback holds its own copy of
 * the axes and takes its size from the sketch's area.
 */
#include "lobby/team/radar_graphic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/numbers.h"
#include "lobby/shell/kit/palette.h"
#include "ui/sketch.h"

namespace FreshLobbyRuntime {
namespace {

constexpr int kRings = 4;
constexpr float kRadiusShare = 0.39f;

using Shape = std::array<Vec2, kComparisonAxes>;

/// A point on each axis, clockwise from the top, `reach(axis)` from the centre.
Shape BuildPoints(Vec2 center, auto reach) {
    Shape points;
    for (int axis = 0; axis < kComparisonAxes; ++axis) {
        // Axis 0 points straight up at 90 degrees, axis 1 lies at 18 and axis 2 at -54. The step
        // of 72 is a fifth of a circle, so it suits five axes only.
        const float angle = (90.0f - 72.0f * axis) * kRadiansPerDegree;
        points[axis] = center + Vec2{std::cos(angle), std::sin(angle)} * reach(axis);
    }
    return points;
}

void DrawRadar(ui::Sketch& sketch, const ComparisonAxes& axes) {
    const ui::Rect area = sketch.Area();
    const Vec2 center = area.Center();
    const float radius = kRadiusShare * std::min(area.width, area.height);
    // With a share of 0.39, an area less than about 2.6 units on its shorter side draws nothing.
    if (radius < 1.0f) return;

    for (int ring = 1; ring <= kRings; ++ring) {
        sketch.Loop(BuildPoints(center, [=](int) { return radius * ring / kRings; }),
                    Color::Bytes(101, 128, 115, 105), 1.25f);
    }
    for (const Vec2 tip : BuildPoints(center, [=](int) { return radius; })) {
        sketch.Line(center, tip, Color::Bytes(101, 128, 115, 90), 1.1f);
    }

    // A value of 80 reaches 0.8 of the radius, and one of 120 is held at the outer ring.
    const auto drawPlayer = [&](int ComparedValue::*side, Color fill, Color edge, float width) {
        const Shape shape = BuildPoints(
            center, [&](int axis) { return radius * Clamp01(axes[axis].*side / 100.0f); });
        sketch.Fan(center, shape, fill);
        sketch.Loop(shape, edge, width);
    };
    drawPlayer(&ComparedValue::right, Color::Bytes(177, 187, 182, 52),
               Color::Bytes(185, 196, 190, 210), 2.0f);
    drawPlayer(&ComparedValue::left, Color::Bytes(65, 224, 137, 70), palette::kAccent, 2.5f);
}

}  // namespace

ui::Node PlayerComparisonRadarGraphic(ui::Node parent, std::string_view name,
                                      const ComparisonAxes& axes) {
    return parent.AddGroup(name).Draw([axes](ui::Sketch& sketch) { DrawRadar(sketch, axes); });
}

}  // namespace FreshLobbyRuntime
