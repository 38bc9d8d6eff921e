/*
 * Draws a radar chart: a web of rings and spokes, then the translucent fills, then the outlines
 * with their points. RadarChart moves the shapes into the node's draw callback, so they live as
 * long as it does and are laid out anew from the area at each drawing.
 */
#include "lobby/shell/kit/radar.h"

#include <algorithm>
#include <cmath>

#include "core/lists.h"
#include "core/numbers.h"
#include "ui/sketch.h"

namespace FreshLobbyRuntime {
namespace {

constexpr Color kGrid{0.48f, 0.65f, 0.56f};
constexpr int kRings = 4;

void DrawRadar(ui::Sketch& sketch, const std::vector<RadarShape>& shapes) {
    const Vec2 center = sketch.Area().Center();
    // Less than half the shorter side, to leave room for lines and points: in 200 by 150 the
    // radius is 66 of a possible 75.
    const float radius = 0.44f * std::min(sketch.Area().width, sketch.Area().height);
    const auto corners = [&](const std::vector<float>& values) {
        std::vector<Vec2> points;
        for (const float value : values) {
            // The points gathered so far give the index. Sine for x and cosine for y start at the
            // top and go clockwise: of four values, the second lies at 90 degrees, to the right.
            const float angle = 2.0f * kPi * Count(points) / Count(values);
            points.push_back(center + Vec2{std::sin(angle), std::cos(angle)} * (radius * value));
        }
        return points;
    };

    // The first shape sets the web's axes, so there must be at least one shape, and the others
    // need as many values to line up.
    const std::size_t axes = shapes.front().values.size();
    for (int ring = 1; ring <= kRings; ++ring) {
        // The cast avoids integer division, which would turn 1/4 to 3/4 into 0.
        sketch.Loop(corners(std::vector(axes, static_cast<float>(ring) / kRings)),
                    kGrid.WithAlpha(ring == kRings ? 0.45f : 0.3f), 1.2f);
    }
    for (const Vec2 tip : corners(std::vector(axes, 1.0f)))
        sketch.Line(center, tip, kGrid.WithAlpha(0.3f), 1.0f);
    // A separate pass, so that no fill covers another shape's outline.
    for (const RadarShape& shape : shapes)
        sketch.Fan(center, corners(shape.values), shape.color.WithAlpha(0.2f));
    for (const RadarShape& shape : shapes) {
        const std::vector<Vec2> points = corners(shape.values);
        sketch.Loop(points, shape.color.WithAlpha(0.95f), 2.0f);
        for (const Vec2 point : points) sketch.Disc(point, 3.0f, shape.color.WithAlpha(0.95f));
    }
}

}  // namespace

ui::Node RadarChart(ui::Node parent, std::string_view name, std::vector<RadarShape> shapes) {
    return parent.AddGroup(name).Draw(
        [shapes = std::move(shapes)](ui::Sketch& sketch) { DrawRadar(sketch, shapes); });
}

}  // namespace FreshLobbyRuntime
