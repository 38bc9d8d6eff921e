#pragma once

#include <string>
#include <variant>

#include "core/vec2.h"

namespace platform {

/// The keys that the game tells apart. Both Enter keys are `Enter`; the editing shortcuts count
/// as keys of their own.
enum class Key {
    Other,
    Up,
    Down,
    Left,
    Right,
    Tab,
    Escape,
    Enter,
    Space,
    Backspace,
    Delete,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste,
};

// The pointer is the mouse with its left button, or the first finger. Its position is in pixels
// from the window's bottom left.

struct PointerMoved {
    Vec2 position;
};

struct PointerPressed {
    Vec2 position;
    bool finger = false;
};

struct PointerReleased {
    Vec2 position;
};

/// The mouse left the window, or the finger was lifted.
struct PointerLeft {};

struct WheelTurned {
    Vec2 notches;  ///< Positive towards the right and the top of what is scrolled.
};

struct KeyPressed {
    Key key = Key::Other;
    bool shift = false;
    bool repeat = false;  ///< The key is being held.
};

struct TextTyped {
    std::string text;
};

/// The syllable that the input method is still putting together; empty when there is none.
struct TextComposed {
    std::string text;
};

using InputEvent = std::variant<PointerMoved, PointerPressed, PointerReleased, PointerLeft,
                                WheelTurned, KeyPressed, TextTyped, TextComposed>;

}  // namespace platform
