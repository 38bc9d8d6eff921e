#pragma once

#include <span>

#include "core/vec2.h"
#include "platform/draw_list.h"
#include "platform/input.h"

// What the main loop, or a test in its place, calls.
namespace ui {

/// In pixels.
Vec2 WindowSize();
void SetWindowSize(Vec2 pixels);

/// One frame: the clock and its routines, input, updates, then destruction and a scene switch.
void RunFrame(float seconds, std::span<const platform::InputEvent> events = {});

/// The screen as triangles. Costs nothing unless something changed since the last call.
const platform::DrawList& Paint();

/// Destroys every node, forgets the scenes and starts a fresh glyph sheet.
void Reset();

}  // namespace ui
