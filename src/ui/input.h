#pragma once

#include "core/vec2.h"
#include "platform/input.h"
#include "ui/node.h"

namespace ui {

using platform::Key;

/// Whether the key went down in this frame. Keys that a text field took do not count.
bool KeyWentDown(Key key);
bool AnyKeyWentDown();

/// Whether the left mouse button or a finger went down in this frame.
bool PointerWentDown();

const Pointer& CurrentPointer();

/// Keeps the press under way from counting as a click.
void CancelClick();

/// The frontmost node that stops the pointer at a window pixel.
Node NodeAt(Vec2 pixel);

/// The button or text field that has the keyboard, if any.
Node Focused();
void ClearFocus();

enum class Control { None, Button, TextField };

/// What a click at the pointer would operate, for choosing a cursor.
Control ControlUnderPointer();

}  // namespace ui
