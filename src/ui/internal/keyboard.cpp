/*
 * Keeps the keyboard focus and sends keys, typed text and composed syllables to the focused field,
 * or uses keys to move the focus and click. All of it works on one shared state, and focus changes
 * go through MoveFocus, which closes the old field before opening the new one. BeginKeyboardFrame
 * must run before a frame's events, as it forgets the keys of the last frame.
 */
#include "ui/internal/keyboard.h"

#include <cmath>
#include <optional>
#include <utility>

#include "core/lists.h"
#include "core/numbers.h"
#include "platform/device.h"
#include "ui/input.h"
#include "ui/inspect.h"
#include "ui/internal/brush.h"
#include "ui/internal/field_editor.h"
#include "ui/internal/tree.h"

namespace ui::internal {
namespace {

struct KeyboardState {
    std::vector<Key> wentDown;
    Node focused;
    bool typing = false;
    bool showsRing = false;
    /// The open syllable that a field kept when it lost the focus. The input method may still
    /// send it, and it must not land in the next field.
    std::string keptSyllable;
} state;

FieldEditor* FocusedField() {
    return state.focused ? state.focused.Data()->field : nullptr;
}

bool TakesFocus(Node node) {
    return node.IsEnabled() && node.Data()->IsControl() && node.Data()->navigable;
}

void NotifyFocus(Node node, bool focused) {
    if (!node || !node.Data()->handlers) return;
    if (const auto action = node.Data()->handlers->focus) action(focused);
}

void ShowRing(bool shown) {
    // Repaints only if the ring really changes.
    if (std::exchange(state.showsRing, shown) != shown) Tree::Get().InvalidatePaint();
}

std::optional<Vec2> ArrowOf(Key key) {
    switch (key) {
        case Key::Up:
            return Vec2{0.0f, 1.0f};
        case Key::Down:
            return Vec2{0.0f, -1.0f};
        case Key::Left:
            return Vec2{-1.0f, 0.0f};
        case Key::Right:
            return Vec2{1.0f, 0.0f};
        default:
            return std::nullopt;
    }
}

/// The closest control in a direction; lying off to the side counts double.
Node ClosestToward(const std::vector<Node>& controls, Vec2 direction) {
    const Vec2 from = state.focused.ScreenRect().Center();
    const auto way = [&](Node control) { return control.ScreenRect().Center() - from; };
    // Must lie more than one pixel ahead, which also rules out the focused control itself.
    const auto ahead =
        Filter(controls, [&](Node control) { return Dot(way(control), direction) > 1.0f; });
    return MinBy(ahead, [&](Node control) {
        const Vec2 to = way(control);
        // Swapping x and y turns a direction along one axis into the sideways one. Going right, a
        // control at (100, 0) costs 100 and one at (40, 40) costs 40 + 80 = 120, so the first
        // wins.
        return Dot(to, direction) + 2.0f * std::abs(Dot(to, {direction.y, direction.x}));
    });
}

/// Where an arrow leads nowhere it steps through the controls in order, as Tab does, in a ring.
void Navigate(std::optional<Vec2> arrow, bool backward) {
    const auto controls =
        Filter(VisibleNodes(Root()), [](Node node) { return TakesFocus(node) && InReach(node); });
    if (controls.empty()) return;
    const int current = IndexOf(controls, state.focused);
    Node next = arrow && current >= 0 ? ClosestToward(controls, *arrow) : Node();
    // Without a focused control this starts at the first. Otherwise it wraps: of five controls,
    // one step back from 0 is 4.
    if (!next)
        next =
            controls[current < 0 ? 0
                                 : PositiveModulo(current + (backward ? -1 : 1), Count(controls))];
    ShowRing(true);
    ScrollIntoView(next);
    MoveFocus(next);
}

}  // namespace

void BeginKeyboardFrame() {
    state.wentDown.clear();
    // A control that was hidden or disabled while focused must not go on receiving keys.
    if (!state.focused.IsVisible() || !state.focused.IsEnabled()) MoveFocus({});
}

void Handle(const platform::KeyPressed& event) {
    const Key key = event.key;
    const bool leavesField = key == Key::Tab || key == Key::Up || key == Key::Down;
    // Left and Right stay with the field to move its caret. Keys handled here are not recorded as
    // having gone down.
    if (FieldEditor* field = FocusedField(); field && !leavesField) return field->Press(event);

    // A held key counts once, though its repeats still move the focus below.
    if (!event.repeat) state.wentDown.push_back(key);
    if (key == Key::Tab) {
        Navigate(std::nullopt, event.shift);
    } else if (const std::optional<Vec2> arrow = ArrowOf(key)) {
        Navigate(arrow, key == Key::Up || key == Key::Left);
    } else if ((key == Key::Enter || key == Key::Space) && !event.repeat &&
               InReach(state.focused)) {
        Click(state.focused);
    }
}

void Handle(const platform::TextTyped& event) {
    // The kept syllable is used up by the first text that arrives, so the same text typed later is
    // let through.
    if (std::exchange(state.keptSyllable, {}) == event.text) return;
    if (FieldEditor* field = FocusedField()) field->Type(event.text);
}

void Handle(const platform::TextComposed& event) {
    // A new syllable shows that the old one is no longer on its way.
    if (!event.text.empty()) state.keptSyllable.clear();
    if (FieldEditor* field = FocusedField()) field->Compose(event.text);
}

void MoveFocus(Node node) {
    if (node == state.focused) return;
    // Must come before the focus changes, because FocusedField reads it.
    if (FieldEditor* field = FocusedField()) state.keptSyllable = field->EndEditing();
    if (std::exchange(state.typing, false)) platform::StopTextInput();

    const Node previous = std::exchange(state.focused, node);
    if (FieldEditor* field = FocusedField()) {
        state.typing = true;
        field->BeginEditing();
        platform::StartTextInput(ToPixels(node.ScreenRect()));
    }
    Tree::Get().InvalidatePaint();
    // Handlers run last, when the state is complete, and may move the focus themselves. The new
    // node is therefore told only if it still has the focus.
    NotifyFocus(previous, false);
    if (state.focused == node) NotifyFocus(node, true);
}

void FocusByPointer(Node control) {
    ShowRing(false);
    // Pressing something that takes no focus clears the present one.
    MoveFocus(TakesFocus(control) ? control : Node());
}

Node NodeWithFocusRing() {
    // A field being typed in shows its caret instead of a ring.
    return state.showsRing && !state.typing ? state.focused : Node();
}

void Click(Node button) {
    if (!button.IsButton() || !button.IsEnabled()) return;
    // A copy, because the action may replace itself.
    const Action action = button.Data()->handlers->click;
    action();
}

void ResetKeyboard() {
    state = {};
}

}  // namespace ui::internal

namespace ui {

bool KeyWentDown(Key key) {
    return Contains(internal::state.wentDown, key);
}

bool AnyKeyWentDown() {
    return !internal::state.wentDown.empty();
}

Node Focused() {
    return internal::state.focused ? internal::state.focused : Node();
}

void ClearFocus() {
    internal::MoveFocus({});
}

}  // namespace ui
