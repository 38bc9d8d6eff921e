#pragma once

#include "platform/input.h"
#include "ui/node.h"

namespace ui::internal {

/// Forgets the last frame's keys, and takes the focus from a control that can no longer have it.
void BeginKeyboardFrame();

void Handle(const platform::KeyPressed& event);
void Handle(const platform::TextTyped& event);
void Handle(const platform::TextComposed& event);

/// An empty node takes the focus away.
void MoveFocus(Node node);

/// A press landed on this control, or on none.
void FocusByPointer(Node control);

/// The focused button while the player is using the keyboard.
Node NodeWithFocusRing();

/// Runs the action of an enabled button.
void Click(Node button);

void ResetKeyboard();

}  // namespace ui::internal
