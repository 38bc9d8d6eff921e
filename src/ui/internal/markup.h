#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/color.h"

namespace ui::internal {

/// One character of a text, with what the tags around it say.
struct Letter {
    char32_t character = 0;
    float scale = 1.0f;  ///< Of the text's font size.
    std::optional<Color> color;
};

/// What looks like a tag but is none stays in the text.
std::vector<Letter> ReadLetters(std::string_view text, bool obeyTags, float fontSize);

}  // namespace ui::internal
