#pragma once

#include <algorithm>

#include "core/vec2.h"

// Everywhere in the toolkit x runs to the right and y runs up.
namespace ui {

/// Points of a box as shares of its size: for anchors, pivots and alignment alike.
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};
inline constexpr Vec2 kLeft{0.0f, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1.0f, 0.5f};
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kBottomRight{1.0f, 0.0f};

struct Rect {
    float x = 0.0f;  ///< The left edge.
    float y = 0.0f;  ///< The bottom edge.
    float width = 0.0f;
    float height = 0.0f;

    static Rect Between(Vec2 a, Vec2 b) {
        const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low.x, low.y, std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y};
    }

    float Right() const { return x + width; }
    float Top() const { return y + height; }
    Vec2 Size() const { return {width, height}; }
    Vec2 At(Vec2 share) const { return {x + share.x * width, y + share.y * height}; }
    Vec2 Center() const { return At(kCenter); }
    bool Empty() const { return width <= 0.0f || height <= 0.0f; }

    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Top();
    }

    Rect Grown(float margin) const {
        return {x - margin, y - margin, width + 2.0f * margin, height + 2.0f * margin};
    }

    /// What both cover; empty when they do not meet.
    Rect Overlap(const Rect& other) const {
        const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
        return {low.x, low.y, std::min(Right(), other.Right()) - low.x,
                std::min(Top(), other.Top()) - low.y};
    }

    bool operator==(const Rect&) const = default;
};

/// A distance for each side of a box.
struct Edges {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    static constexpr Edges All(float each) { return {each, each, each, each}; }
};

/// Where a node lies in its parent. The default fills the parent.
struct Placement {
    Vec2 anchorMin = kBottomLeft;  ///< Shares of the parent's size.
    Vec2 anchorMax = kTopRight;
    Vec2 pivot =
        kCenter;      ///< The point that is positioned, and that rotation and scale keep still.
    Vec2 position{};  ///< From the pivot's point of the anchored box to the pivot.
    Vec2 size{};      ///< Added to the size of the anchored box.

    bool operator==(const Placement&) const = default;
};

/// Children one after another: left to right in a row, top to bottom in a column.
struct Stack {
    float spacing = 0.0f;
    Edges padding{};
    Vec2 align = kTopLeft;  ///< Where children go when there is room to spare.
    bool stretch = true;    ///< Children without a size of their own across fill that way.
    bool share = false;     ///< All children get the same share of the length.
};

/// Children in cells, row by row from the top left.
struct Cells {
    Vec2 size{};  ///< A width of 0 shares the node's width among `columns`.
    Vec2 spacing{};
    int columns = 0;  ///< 0 for as many as fit.
    Edges padding{};
    Vec2 align = kTopLeft;
};

}  // namespace ui
