#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/color.h"
#include "core/vec2.h"
#include "ui/geometry.h"

namespace ui {

/// What becomes of text that does not fit its box. The first line is never dropped.
enum class Overflow : std::uint8_t { Spill, Cut, Ellipsis };

/// What a text starts with; everything else is a setter of `Node`.
struct TextStyle {
    float size = 16.0f;
    Color color = kWhite;
    bool bold = false;
    Vec2 align = kLeft;
};

/// Makes text that a player typed safe inside marked-up text: its tags are shown, not obeyed.
std::string Escape(std::string_view text);

}  // namespace ui
