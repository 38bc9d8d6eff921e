#pragma once

#include <span>

#include "core/color.h"
#include "core/vec2.h"
#include "ui/geometry.h"

namespace ui {

namespace internal {
class Brush;
}

/// What a node draws its own shapes with (see `Node::Draw`). Points are in the node's units from
/// its bottom left, and edges are smooth.
class Sketch {
public:
    Sketch(internal::Brush& brush, Vec2 size) : brush_(brush), size_(size) {}

    /// The node's box.
    Rect Area() const { return {0.0f, 0.0f, size_.x, size_.y}; }

    void Line(Vec2 from, Vec2 to, Color color, float width);

    /// Lines from each point to the next, and from the last back to the first.
    void Loop(std::span<const Vec2> points, Color color, float width);

    /// Fills the outline through `points`, all of which must be in plain view from `center`.
    void Fan(Vec2 center, std::span<const Vec2> points, Color color);

    void Disc(Vec2 center, float radius, Color color);

    struct Corner {
        Vec2 point;
        Color color;
    };

    /// One piece of a larger mesh: its edges are hard, so that neighbours meet without a seam.
    void Triangle(const Corner& a, const Corner& b, const Corner& c);

private:
    internal::Brush& brush_;
    Vec2 size_;
};

}  // namespace ui
