#pragma once

#include <algorithm>

#include "core/vec2.h"
#include "ui/geometry.h"

namespace ui::internal {

/// Maps the points of one space into another.
struct Transform {
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    Vec2 origin{};

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }

    /// The point that maps to `point`; not a number when the space is scaled to nothing.
    Vec2 Undo(Vec2 point) const {
        const Vec2 v = point - origin;
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        return Vec2{v.x * yAxis.y - v.y * yAxis.x, v.y * xAxis.x - v.x * xAxis.y} / determinant;
    }

    /// Neither turned nor mirrored, so that edges can be laid on pixels.
    bool Upright() const {
        return xAxis.y == 0.0f && yAxis.x == 0.0f && xAxis.x > 0.0f && yAxis.y > 0.0f;
    }

    /// The smallest upright box around the mapped one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 center = (*this)(rect.Center());
        const Vec2 across = xAxis * (0.5f * rect.width);
        const Vec2 up = yAxis * (0.5f * rect.height);
        const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
        return Rect::Between(center - reach, center + reach);
    }
};

}  // namespace ui::internal
