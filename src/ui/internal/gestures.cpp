/*
 * Chooses what a held pointer does and carries it out. GestureAtPress finds gestures that begin
 * with the press, on a scrollbar or in a text field, and GestureAtDrag those that need a direction
 * first. Scrolling gestures remember the offset at their start and work out each new one from it,
 * so that rounding does not add up over many moves.
 */
#include "ui/internal/gestures.h"

#include <cmath>
#include <deque>

#include "ui/internal/field_editor.h"
#include "ui/internal/node_data.h"
#include "ui/internal/scrollbar.h"

namespace ui::internal {
namespace {

/// A fling goes on at the pace of this last stretch of the drag.
constexpr double kFlingSeconds = 0.1;

class NodeDrag : public Gesture {
public:
    explicit NodeDrag(DragHandlers handlers) : handlers_(std::move(handlers)) {}

    void Move(const Pointer& pointer) override {
        if (handlers_.move) handlers_.move(pointer);
    }

    void End(const Pointer& pointer) override {
        if (handlers_.end) handlers_.end(pointer);
    }

private:
    DragHandlers handlers_;
};

class ContentDrag : public Gesture {
public:
    explicit ContentDrag(ScrollView view) : view_(view), startOffset_(view.Offset()) {}

    void Move(const Pointer& pointer) override {
        // Both points are converted with the view's present transform, so the difference is in its
        // own units.
        const Vec2 moved =
            view_.FromScreen(pointer.position) - view_.FromScreen(pointer.pressPosition);
        // The content follows the pointer. Offsets grow downward while y points up, hence the
        // opposite signs: a move of (10, 5) takes offset (50, 100) to (40, 105).
        view_.Offset(startOffset_ + Vec2{-moved.x, moved.y});
        // Records the offset read back from the view, so the fling gets the pace of the view
        // itself and not of the pointer.
        trail_.push_back({Scheduler::Main().RealTime(), view_.Offset()});
    }

    void End(const Pointer&) override {
        const double now = Scheduler::Main().RealTime();
        while (!trail_.empty() && trail_.front().time < now - kFlingSeconds) trail_.pop_front();
        // A pointer that rested before its release has no recent samples and starts no fling. A
        // sample from this very moment would mean dividing by zero.
        if (!view_ || trail_.empty() || trail_.front().time == now) return;
        // An offset that changed by 40 in 0.08 seconds goes on at 500 units per second.
        view_.Data()->scrolling->velocity = (view_.Offset() - trail_.front().offset) /
                                            static_cast<float>(now - trail_.front().time);
    }

private:
    struct Sample {
        double time = 0.0;
        Vec2 offset;
    };

    ScrollView view_;
    Vec2 startOffset_;
    std::deque<Sample> trail_;
};

class ThumbDrag : public Gesture {
public:
    /// A press beside the thumb takes it by its middle.
    ThumbDrag(NodeData& view, Axis axis, Vec2 local)
        : view_(view.handle),
          axis_(axis),
          bar_(*ScrollbarOf(view, axis)),
          startOffset_(view_.Offset()),
          grip_(bar_.thumb.Grown(kThumbThickness).Contains(local) ? local : bar_.thumb.Center()) {}

    void Move(const Pointer& pointer) override {
        Vec2 offset = startOffset_;
        // Only the component along the bar changes. The thumb's way is multiplied into a way of
        // the content, which is usually longer.
        offset.*axis_ += (view_.FromScreen(pointer.position) - grip_).*axis_ * bar_.offsetPerUnit;
        view_.Offset(offset);
    }

private:
    ScrollView view_;
    Axis axis_;
    // A copy from the time of the press, so the thumb's place and the ratio stay fixed while the
    // view scrolls. The axis must have a scrollbar, as ScrollbarAt has made sure.
    Scrollbar bar_;
    Vec2 startOffset_;
    Vec2 grip_;
};

class TextSelection : public Gesture {
public:
    explicit TextSelection(Node field) : field_(field) {}

    void Move(const Pointer& pointer) override {
        // The first move places caret and anchor together; later ones leave the anchor and extend
        // the selection.
        if (field_)
            field_.Data()->field->PlaceCaret(pointer.position, std::exchange(started_, true));
    }

private:
    Node field_;
    bool started_ = false;
};

}  // namespace

std::unique_ptr<Gesture> GestureAtPress(const Pointer& pointer) {
    NodeData* pressed = pointer.pressed.Data();
    if (pressed && pressed->scrolling) {
        const Vec2 local = pointer.pressed.FromScreen(pointer.position);
        // An axis is a pointer to a member of Vec2, null where there is no scrollbar at the point.
        if (const Axis axis = ScrollbarAt(*pressed, local))
            return std::make_unique<ThumbDrag>(*pressed, axis, local);
    }
    const NodeData* control = Nearest(pressed, &NodeData::IsControl);
    if (control && control->field && control->enabled)
        return std::make_unique<TextSelection>(control->handle);
    return nullptr;
}

std::unique_ptr<Gesture> GestureAtDrag(Pointer& pointer) {
    const Vec2 moved = pointer.position - pointer.pressPosition;
    const Axis axis = std::abs(moved.x) > std::abs(moved.y) ? &Vec2::x : &Vec2::y;
    // Goes from the pressed node outward, so the innermost taker wins. A node that declines the
    // drag may still scroll, and otherwise leaves it to its parents.
    for (NodeData* node = pointer.pressed.Data(); node; node = node->parent) {
        if (node->handlers && node->handlers->drag && node->enabled) {
            // A copy, so that a handler may replace the node's handlers while it runs.
            const DragHandlers handlers = *node->handlers->drag;
            if (!handlers.accepts || handlers.accepts(pointer)) {
                // Set before `begin`, which can then read it from the pointer.
                pointer.dragged = node->handle;
                if (handlers.begin) handlers.begin(pointer);
                return std::make_unique<NodeDrag>(handlers);
            }
        }
        if (CanScroll(*node, axis)) return std::make_unique<ContentDrag>(ScrollView(node->handle));
    }
    return nullptr;
}

}  // namespace ui::internal
