/*
 * Finds the frontmost node at a point by descending from the root, converting the point into each
 * node's own space on the way.
 */
#include "ui/input.h"
#include "ui/internal/layout.h"
#include "ui/internal/scrollbar.h"
#include "ui/internal/tree.h"

namespace ui {
namespace {

using internal::NodeData;

NodeData* FrontmostAt(NodeData& node, Vec2 inParent) {
    if (!node.visible || node.passesThrough || (!node.hittable && node.children.empty()))
        return nullptr;
    const Vec2 local = ToParent(node).Undo(inParent);
    const bool inside = node.Box().Contains(local);
    // Without clipping the search goes on, since children may reach beyond their parent's box.
    if (node.clips && !inside) return nullptr;
    // Asked before the children, so that a scrollbar wins over content beneath it.
    if (node.scrolling && ScrollbarAt(node, local)) return &node;
    // Later children lie in front, so they are tried first.
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
        if (NodeData* hit = FrontmostAt(**child, local)) return hit;
    }
    return inside && node.hittable ? &node : nullptr;
}

}  // namespace

Node NodeAt(Vec2 pixel) {
    return HandleOf(FrontmostAt(internal::Tree::Get().Root(), pixel));
}

Control ControlUnderPointer() {
    const NodeData* control = Nearest(CurrentPointer().hit.Data(), &NodeData::IsControl);
    if (!control || !control->enabled) return Control::None;
    return control->field ? Control::TextField : Control::Button;
}

}  // namespace ui
