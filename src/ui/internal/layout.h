#pragma once

#include "ui/internal/node_data.h"
#include "ui/internal/transform.h"

// Layout is lazy: asking for one node's frame works out only the path down to it.
namespace ui::internal {

/// How many of a window's pixels one of the canvas's units takes up.
float PixelsPerUnit(const CanvasOptions& canvas, Vec2 window);

/// The node's box in its parent's units.
const Rect& FrameOf(NodeData& node);

/// From the node's own units to its parent's, and to window pixels.
Transform ToParent(NodeData& node);
Transform ToWindow(NodeData& node);

/// The room that the node's text or laid-out children need.
float ContentWidth(NodeData& node);
float ContentHeight(NodeData& node, float width);

}  // namespace ui::internal
