#pragma once

#include <optional>

#include "ui/internal/node_data.h"

namespace ui::internal {

using Axis = float Vec2::*;
inline constexpr Axis kAxes[] = {&Vec2::x, &Vec2::y};

inline constexpr float kThumbThickness = 6.0f;
inline constexpr float kScrollbarMargin = 2.0f;
/// The strip along the view's edge that a bar takes, which content keeps clear of.
inline constexpr float kTrackThickness = kThumbThickness + 2.0f * kScrollbarMargin;

/// In the view's units.
struct Scrollbar {
    Rect track;  ///< Where a press grabs the bar.
    Rect thumb;
    /// The change of offset when the thumb moves one unit to the right, or up.
    float offsetPerUnit = 0.0f;
};

/// Nothing when the view shows no bar for that axis.
std::optional<Scrollbar> ScrollbarOf(NodeData& view, Axis axis);

/// The axis whose bar lies at a point of the view, or null.
Axis ScrollbarAt(NodeData& view, Vec2 local);

/// Whether the node is a scroll view with more to see along the axis.
bool CanScroll(const NodeData& node, Axis axis);

}  // namespace ui::internal
