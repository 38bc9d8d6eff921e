/*
 * Stores a node's handlers, hover colours and input switches, and moves a node up to its canvas
 * and back again for a drag. Handlers and hover colours go through SetHandler into a Handlers
 * block that is made at first need, while the plain switches are fields of NodeData. Lift and
 * PutBack share an Origin attached to the node: Lift fills it before it moves anything, and
 * PutBack restores from it.
 */
#include "core/routine.h"
#include "ui/internal/keyboard.h"
#include "ui/internal/tree.h"
#include "ui/node.h"

namespace ui {

using internal::Handlers;
using internal::NodeData;

namespace {

/// Where a lifted node came from.
struct Origin {
    bool lifted = false;
    Node parent;
    int siblingIndex = 0;
    Placement placement;
    bool passedThrough = false;
    bool ignoredLayout = false;
};

Handlers& HandlersOf(NodeData& node) {
    if (!node.handlers) node.handlers = std::make_unique<Handlers>();
    return *node.handlers;
}

// A filled handler also makes the node hittable, but an empty one does not undo that.
// Hittable(false) lasts only if it comes after the handlers.
template <class T>
Node SetHandler(Node node, T Handlers::*slot, T handler) {
    return internal::Relayout(node, [&](NodeData& changed) {
        if (handler) changed.hittable = true;
        HandlersOf(changed).*slot = std::move(handler);
    });
}

}  // namespace

Node Node::OnClick(Action action) const {
    return SetHandler(*this, &Handlers::click, std::move(action));
}

Node Node::IgnorePressesFor(float seconds) const {
    // Keeps the moment from which presses count, not the duration: 0.5 seconds asked for at 12.0
    // give 12.5. A later call replaces that moment, even with an earlier one. Hittable stays as it
    // is.
    if (NodeData* node = Data())
        HandlersOf(*node).pressesFrom = Scheduler::Main().RealTime() + static_cast<double>(seconds);
    return *this;
}

Node Node::OnRelease(PointerAction action) const {
    return SetHandler(*this, &Handlers::release, std::move(action));
}

Node Node::OnEnter(PointerAction action) const {
    return SetHandler(*this, &Handlers::enter, std::move(action));
}

Node Node::OnLeave(PointerAction action) const {
    return SetHandler(*this, &Handlers::leave, std::move(action));
}

Node Node::OnDrop(PointerAction action) const {
    return SetHandler(*this, &Handlers::drop, std::move(action));
}

Node Node::OnDrag(DragHandlers handlers) const {
    // The optional is filled even when the functions inside are empty, so this makes the node
    // hittable in any case.
    return SetHandler(*this, &Handlers::drag, std::optional(std::move(handlers)));
}

Node Node::OnFocus(std::function<void(bool)> action) const {
    return SetHandler(*this, &Handlers::focus, std::move(action));
}

Node Node::HoverTint(Color hovered, Color pressed) const {
    SetHandler(*this, &Handlers::hoveredTint, std::optional(hovered));
    return SetHandler(*this, &Handlers::pressedTint, std::optional(pressed));
}

Node Node::HoverTint(Color hovered) const {
    return HoverTint(hovered, hovered);
}

bool Node::IsButton() const {
    return *this && Data()->IsButton();
}

Node Node::Enabled(bool enabled) const {
    return SetField(*this, &NodeData::enabled, enabled);
}

bool Node::IsEnabled() const {
    return *this && Data()->enabled;
}

Node Node::Hittable(bool hittable) const {
    return SetField(*this, &NodeData::hittable, hittable);
}

Node Node::PassThrough(bool pass) const {
    return SetField(*this, &NodeData::passesThrough, pass);
}

Node Node::Navigable(bool navigable) const {
    return SetField(*this, &NodeData::navigable, navigable);
}

Node Node::Focus() const {
    const Node self = *this;
    if (self) internal::MoveFocus(self);
    return self;
}

Node Node::Lift() const {
    const Node canvas = Parent().Canvas();
    if (!canvas) return *this;
    Origin& origin = Attached<Origin>() ? *Attached<Origin>() : Attach<Origin>();
    // A second Lift must not overwrite the origin with the place on the canvas.
    if (origin.lifted) return *this;
    origin = {
        true, Parent(), SiblingIndex(), Place(), Data()->passesThrough, Data()->ignoresLayout};

    // Measured before the move, since both values depend on the present parent. The size comes
    // from the frame because both anchors will lie at one point, where the placement's size has to
    // be the whole size.
    const Vec2 size = Frame().Size();
    const Vec2 pivot = origin.placement.pivot;
    const Vec2 pivotOnScreen = ToScreen(size * pivot);
    MoveInto(canvas).IgnoreLayout().PassThrough().Place(
        {kBottomLeft, kBottomLeft, pivot, {}, size});
    return MoveToScreen(pivotOnScreen);
}

Node Node::MoveToScreen(Vec2 pixel) const {
    const Placement placement = Place();
    // Shifts the position by the gap between the pixel and the pivot, both in the parent's units,
    // so the anchors don't matter. With the pivot at x 50, the pixel at x 80 and position 10, the
    // new position is 40.
    return At(placement.position + Parent().FromScreen(pixel) - Frame().At(placement.pivot));
}

Node Node::PutBack() const {
    Origin* origin = Attached<Origin>();
    // Reading the flag also clears it, so a second PutBack does nothing and the next Lift records
    // anew.
    if (!origin || !std::exchange(origin->lifted, false)) return *this;
    // MoveInto makes the node the last child, so the sibling index has to be set after it.
    return MoveInto(origin->parent)
        .SiblingIndex(origin->siblingIndex)
        .Place(origin->placement)
        .PassThrough(origin->passedThrough)
        .IgnoreLayout(origin->ignoredLayout);
}

}  // namespace ui
