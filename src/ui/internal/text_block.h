#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/font.h"
#include "ui/geometry.h"
#include "ui/internal/markup.h"
#include "ui/text_style.h"

namespace ui::internal {

inline constexpr char32_t kEllipsis = U'…';

/// All that decides where a text's letters go.
struct TextSettings {
    std::string source;
    float fontSize = 16.0f;
    float smallestSize = 0.0f;  ///< Above 0 the text may shrink down to this size.
    float letterSpacing = 0.0f;
    float lineHeight = 1.3f;
    int maxLines = 0;
    Vec2 align = kLeft;
    platform::FontWeight weight = platform::FontWeight::Regular;
    Overflow overflow = Overflow::Spill;
    bool wrap = false;
    bool markup = true;
};

struct TextLine {
    int begin = 0;  ///< The line's letters.
    int end = 0;
    float width = 0.0f;
    float size = 0.0f;  ///< Of its largest letter.
    bool ellipsis = false;
    Vec2 pen{};  ///< The left end of its baseline.
};

struct TextLayout {
    Vec2 box{};
    float fontSize = 0.0f;
    std::vector<TextLine> lines;
    Rect bounds;
    bool shortened = false;
};

/// A text and its lines, worked out on demand. It measures in units and never in pixels, so a text
/// breaks the same way in every window.
class TextBlock {
public:
    const TextSettings& Settings() const { return settings_; }

    /// The settings, for changing them.
    TextSettings& Edit();

    const std::vector<Letter>& Letters();
    const TextLayout& LayOut(Vec2 box);
    float NeededWidth();
    float NeededHeight(float width);

    /// How far a letter moves the pen.
    float Advance(const Letter& letter, float fontSize) const;

private:
    std::vector<TextLine> BreakLines(float fontSize, float width);
    TextLine Measure(int begin, int end, float fontSize) const;
    float Height(const std::vector<TextLine>& lines) const;
    float InkHeight(const std::vector<TextLine>& lines) const;
    bool Fits(const std::vector<TextLine>& lines, Vec2 box) const;
    float LargestSizeThatFits(Vec2 box);
    void Shorten(TextLayout& layout) const;
    void Position(TextLayout& layout) const;

    TextSettings settings_;
    std::optional<std::vector<Letter>> letters_;
    std::optional<TextLayout> layout_;
    std::optional<float> neededWidth_;
    std::optional<Vec2> neededAtWidth_;
};

}  // namespace ui::internal
