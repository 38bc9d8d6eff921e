/*
 * Builds a node's own shapes from two things the brush can draw: rounded boxes and triangles with
 * a colour at each corner. Lines and discs become boxes, while a fan becomes triangles with a soft
 * fringe. Sizes that depend on pixels are converted with the brush's pixels per unit.
 */
#include "ui/sketch.h"

#include <algorithm>

#include "ui/internal/brush.h"

namespace ui {
namespace {

Vec2 QuarterTurn(Vec2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace

void Sketch::Line(Vec2 from, Vec2 to, Color color, float width) {
    const Vec2 along = (to - from).Normalized();
    // Without a length there is no direction to turn the box to.
    if (along == Vec2{} || width <= 0.0f) return;
    // A line thinner than a pixel is drawn fainter, not broken.
    const float drawn = std::max(width, 1.0f / brush_.PixelsPerUnit());
    // Round ends close the joints of solid lines; see-through lines would show the overlap.
    const float cap = color.a >= 1.0f ? 0.5f * drawn : 0.0f;

    const internal::Transform outer = brush_.state.toWindow;
    // The box is laid along the x axis of a frame that starts at `from`, so the old transform must
    // be put back afterwards.
    brush_.state.toWindow = outer * internal::Transform{along, QuarterTurn(along), from};
    // At one pixel per unit, a line of width 0.5 is drawn 1 wide with half its alpha.
    brush_.Box({-cap, -0.5f * drawn, Distance(from, to) + 2.0f * cap, drawn},
               {.color = color.WithAlpha(color.a * width / drawn), .radius = cap, .snap = false});
    brush_.state.toWindow = outer;
}

void Sketch::Loop(std::span<const Vec2> points, Color color, float width) {
    for (std::size_t index = 0; index < points.size(); ++index) {
        Line(points[index], points[(index + 1) % points.size()], color, width);
    }
}

void Sketch::Fan(Vec2 center, std::span<const Vec2> points, Color color) {
    const Color faded = color.WithAlpha(0.0f);
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec2 a = points[index];
        const Vec2 b = points[(index + 1) % points.size()];
        Triangle({center, color}, {a, color}, {b, color});

        // A fringe of one pixel that fades out smooths the edge.
        Vec2 outward = QuarterTurn((b - a).Normalized()) / brush_.PixelsPerUnit();
        // Turns the fringe away from the centre, so the points may run either way round.
        if (Dot(outward, a - center) < 0.0f) outward = -outward;
        Triangle({a, color}, {b, color}, {b + outward, faded});
        Triangle({a, color}, {b + outward, faded}, {a + outward, faded});
    }
}

void Sketch::Disc(Vec2 center, float radius, Color color) {
    brush_.Box(Rect{center.x, center.y}.Grown(radius),
               {.color = color, .radius = radius, .snap = false});
}

void Sketch::Triangle(const Corner& a, const Corner& b, const Corner& c) {
    brush_.Triangle({a.point, b.point, c.point}, {a.color, b.color, c.color});
}

}  // namespace ui
