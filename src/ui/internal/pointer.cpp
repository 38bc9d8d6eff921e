/*
 * Turns pointer events into hover, press, click, drag and wheel effects on nodes. Everything works
 * on one shared state, and moves, presses, releases and wheel turns refresh its hit node before
 * they act on it. A press picks the targets for the click and the release and may start a gesture;
 * later moves feed that gesture, or start one once the pointer has gone far enough. The release
 * tells its targets, ends the gesture and clicks last. A gesture that starts cancels the pending
 * click, so it does not also end in one.
 */
#include "ui/internal/pointer.h"

#include <utility>

#include "core/lists.h"
#include "core/routine.h"
#include "ui/input.h"
#include "ui/internal/gestures.h"
#include "ui/internal/keyboard.h"
#include "ui/internal/scrollbar.h"
#include "ui/internal/tree.h"

namespace ui::internal {
namespace {

// A press that has strayed less than this can still become a click; at exactly this distance a
// drag may begin.
constexpr float kDragThresholdPixels = 8.0f;

struct PointerState {
    Pointer pointer;
    bool inWindow = false;
    bool wentDown = false;
    bool mayDrag = false;
    Node pendingClick;  ///< The button that the press began on.
    // Chosen at the press, so that node hears of the release even if the pointer has left it by
    // then.
    Node releaseTarget;
    std::unique_ptr<Gesture> gesture;
    std::vector<Node> entered;  ///< The node hit and all above it.
    // The layout stamp of the last hit test. Once the tree's stamp differs, the hit may be out of
    // date.
    std::uint64_t hitStamp = 0;
} state;

Node HandlerAbove(Node node, PointerAction Handlers::*slot) {
    return HandleOf(Nearest(node.Data(), [&](const NodeData& above) {
        return above.handlers && (*above.handlers).*slot;
    }));
}

Node ControlAbove(Node node) {
    return HandleOf(Nearest(node.Data(), &NodeData::IsControl));
}

bool IgnoresPresses(Node node) {
    const double now = Scheduler::Main().RealTime();
    return Nearest(node.Data(), [now](const NodeData& above) {
        return above.handlers && above.handlers->pressesFrom > now;
    });
}

void Notify(Node node, PointerAction Handlers::*slot) {
    if (!node || !node.Data()->handlers) return;
    // A copy, because a handler may replace itself.
    if (const PointerAction action = (*node.Data()->handlers).*slot) action(state.pointer);
}

void RepaintIfTintedByHover(Node node) {
    const auto tinted = [](const NodeData& above) {
        return above.handlers && above.handlers->hoveredTint;
    };
    if (Nearest(node.Data(), tinted)) Tree::Get().InvalidatePaint();
}

// Going from A to its sibling B inside P, the chain changes from A, P, root to B, P, root: A hears
// leave, B hears enter, and P hears nothing because it is in both.
void UpdateHit() {
    state.pointer.hit = state.inWindow ? NodeAt(state.pointer.position) : Node();
    state.hitStamp = Tree::Get().LayoutStamp();
    std::vector<Node> now;
    for (Node node = state.pointer.hit; node; node = node.Parent()) now.push_back(node);
    if (now == state.entered) return;

    // The new chain is stored before any handler runs, so a handler that leads back here compares
    // with it and no node is told twice.
    const std::vector<Node> before = std::exchange(state.entered, now);
    for (const Node node : before) {
        RepaintIfTintedByHover(node);
        if (!Contains(now, node)) Notify(node, &Handlers::leave);
    }
    RepaintIfTintedByHover(state.pointer.hit);
    for (const Node node : now) {
        if (!Contains(before, node)) Notify(node, &Handlers::enter);
    }
}

// An empty gesture changes neither the click nor mayDrag, so a later move past the threshold asks
// again.
void BeginGesture(std::unique_ptr<Gesture> gesture) {
    state.gesture = std::move(gesture);
    if (!state.gesture) return;
    state.mayDrag = false;
    CancelClick();
}

void EndGesture() {
    // Taken out of the state first, so an End that leads back here finds nothing to end. The
    // dragged node is cleared only afterwards, while End can still see it.
    if (const std::unique_ptr<Gesture> gesture = std::move(state.gesture))
        gesture->End(state.pointer);
    state.pointer.dragged = {};
}

void MoveTo(Vec2 position) {
    state.inWindow = true;
    if (std::exchange(state.pointer.position, position) != position) {
        if (state.mayDrag &&
            Distance(position, state.pointer.pressPosition) >= kDragThresholdPixels) {
            BeginGesture(GestureAtDrag(state.pointer));
        }
        if (state.gesture) state.gesture->Move(state.pointer);
    }
    // Comes after the gesture, so the hit test sees whatever the gesture has moved.
    UpdateHit();
}

/// A press catches the lists that are still gliding under it.
void StopFlings(Node pressed) {
    for (NodeData* node = pressed.Data(); node; node = node->parent) {
        if (node->scrolling) node->scrolling->velocity = {};
    }
}

// Returns false if nothing under the pointer scrolls along the axis. A view already at its end
// still takes the turn, since CanScroll looks at the range and not at the offset.
bool TurnWheel(Axis axis, float notches) {
    const auto scrolls = [&](const NodeData& node) { return CanScroll(node, axis); };
    const NodeData* found = Nearest(state.pointer.hit.Data(), scrolls);
    if (!found) return false;
    const ScrollView view(found->handle);
    Vec2 offset = view.Offset();
    offset.*axis += notches * found->scrolling->options.wheelStep;
    view.Offset(offset);
    return true;
}

}  // namespace

void BeginPointerFrame() {
    // Stays set until the next frame begins, so a press and release within one frame are still
    // noticed.
    state.wentDown = false;
}

void Handle(const platform::PointerMoved& event) {
    MoveTo(event.position);
}

void Handle(const platform::PointerPressed& event) {
    // A leftover gesture ends before the pointer jumps, and mayDrag is cleared so that the jump is
    // not measured from the old press position and taken for a drag.
    EndGesture();
    state.mayDrag = false;
    MoveTo(event.position);
    state.wentDown = true;
    state.pointer.finger = event.finger;
    state.mayDrag = true;
    state.pointer.pressPosition = event.position;
    const Node pressed = state.pointer.pressed = state.pointer.hit;
    // An ignored press has no control to click or focus, but its release target is still looked up
    // below.
    const Node control = IgnoresPresses(pressed) ? Node() : ControlAbove(pressed);
    state.pendingClick = control;
    state.releaseTarget = HandlerAbove(pressed, &Handlers::release);

    RepaintIfTintedByHover(pressed);
    StopFlings(pressed);
    FocusByPointer(control);
    BeginGesture(GestureAtPress(state.pointer));
    if (state.gesture) state.gesture->Move(state.pointer);
}

void Handle(const platform::PointerReleased& event) {
    MoveTo(event.position);
    state.mayDrag = false;
    RepaintIfTintedByHover(state.pointer.pressed);
    // Release and drop handlers run before EndGesture, while the dragged node is still known.
    Notify(std::exchange(state.releaseTarget, {}), &Handlers::release);
    if (state.pointer.dragged)
        Notify(HandlerAbove(state.pointer.hit, &Handlers::drop), &Handlers::drop);
    EndGesture();
    state.pointer.pressed = {};

    // The click runs last, when the press and the drag are already cleared. After a cancelled
    // click the button is empty, and no node lies within an empty handle.
    const Node button = std::exchange(state.pendingClick, {});
    if (state.pointer.hit.IsWithin(button)) Click(button);
}

void Handle(const platform::PointerLeft&) {
    state.inWindow = false;
    UpdateHit();
}

void Handle(const platform::WheelTurned& event) {
    UpdateHit();
    // Vertical notches are negated: one notch of +1 lowers the offset by one wheelStep.
    if (event.notches.x != 0.0f) TurnWheel(&Vec2::x, event.notches.x);
    // Most mice have only one wheel, so it also serves a view that goes only sideways.
    if (event.notches.y != 0.0f && !TurnWheel(&Vec2::y, -event.notches.y))
        TurnWheel(&Vec2::x, -event.notches.y);
}

void EndPointerFrame() {
    if (state.hitStamp != Tree::Get().LayoutStamp()) UpdateHit();
}

void EndDragOfDestroyedNode() {
    // A handle that is not the empty one but no longer resolves belongs to a destroyed node. The
    // second test alone would also hold when nothing is dragged.
    if (state.pointer.dragged != Node() && !state.pointer.dragged) EndGesture();
}

void ResetPointer() {
    state = {};
}

}  // namespace ui::internal

namespace ui {

bool PointerWentDown() {
    return internal::state.wentDown;
}

const Pointer& CurrentPointer() {
    return internal::state.pointer;
}

void CancelClick() {
    internal::state.pendingClick = {};
}

}  // namespace ui
