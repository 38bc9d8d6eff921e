#pragma once

#include <string>
#include <string_view>

#include "core/vec2.h"
#include "platform/draw_list.h"
#include "platform/texture.h"

// What screens may ask of the machine. All of it also works without a window, as in tests.
namespace platform {

enum class DeviceKind { Desktop, Phone };

/// What the game runs on.
DeviceKind Device();

/// Lets a test walk the other kind's branches.
void PretendDevice(DeviceKind kind);

/// Ends the program after this frame.
void RequestQuit();
bool QuitRequested();

/// The player asked to close the window. Whether to quit is for the game to decide.
void RequestClose();
/// Whether he did since the last call.
bool TakeCloseRequest();

/// Fills the display with a borderless window.
void EnterFullScreen();

/// Goes back to a window of the given size.
void EnterWindowedMode(int width, int height);
bool IsFullScreen();

/// Replaces the mouse cursor; the hot spot is in pixels from the picture's top left.
void SetCursor(const Texture& picture, Vec2 hotSpot);

void SetWindowIcon(const Texture& picture);

std::string ClipboardText();
void SetClipboardText(std::string_view text);

/// Turns on the input method (or the on-screen keyboard) for the text field at `area`.
void StartTextInput(PixelRect area);

/// Turns the input method off and drops what it was composing.
void StopTextInput();

/// Back to how the program starts: this machine's kind, windowed, no quit request.
void ResetDevice();

}  // namespace platform
