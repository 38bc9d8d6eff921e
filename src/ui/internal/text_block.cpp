/*
 * Turns a text and its settings into placed lines and keeps the results until the settings are
 * edited. The source is read into letters once, and lines are ranges of indices into them. LayOut
 * breaks the text at its full size, tries smaller sizes if allowed, cuts what still does not fit
 * and places the lines last, because cutting changes their number and widths.
 */
#include "ui/internal/text_block.h"

#include <algorithm>
#include <limits>

#include "core/lists.h"

namespace ui::internal {
namespace {

// No line can be wider than this, so only line feeds break the text.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// A box made exactly as large as its text must hold it despite rounding.
constexpr float kSlack = 0.01f;
constexpr float kSizeStep = 0.5f;

/// The middle of a Hangul syllable above the baseline, in font sizes. Lines are centred on this,
/// because the face's own line is far higher than its letters.
constexpr float kLetterMiddle = 0.37f;

}  // namespace

// The results are dropped by this call, not by the writes that follow it. Finish writing before
// measuring again, and call this anew for later changes.
TextSettings& TextBlock::Edit() {
    letters_.reset();
    layout_.reset();
    neededWidth_.reset();
    neededAtWidth_.reset();
    return settings_;
}

const std::vector<Letter>& TextBlock::Letters() {
    if (!letters_) letters_ = ReadLetters(settings_.source, settings_.markup, settings_.fontSize);
    return *letters_;
}

// Letter spacing is a share of the font size, like the font's own advance: (0.5 + 0.1) at scale 2
// and size 20 gives 24.
float TextBlock::Advance(const Letter& letter, float fontSize) const {
    const float share = platform::Font::Get(settings_.weight).Advance(letter.character);
    return (share + settings_.letterSpacing) * letter.scale * fontSize;
}

float TextBlock::NeededWidth() {
    if (!neededWidth_) {
        neededWidth_ = MaxBy(BreakLines(settings_.fontSize, kUnbounded), &TextLine::width).width;
    }
    return *neededWidth_;
}

float TextBlock::NeededHeight(float width) {
    // Only the last width asked for is remembered, as x beside its height as y. The height is that
    // of the full font size, even if the text may shrink.
    if (!neededAtWidth_ || neededAtWidth_->x != width) {
        std::vector<TextLine> lines = BreakLines(settings_.fontSize, width);
        if (settings_.maxLines > 0) KeepFirst(lines, settings_.maxLines);
        neededAtWidth_ = Vec2{width, Height(lines)};
    }
    return neededAtWidth_->y;
}

// The reference holds until Edit is called or another box is laid out, as only one layout is kept.
const TextLayout& TextBlock::LayOut(Vec2 box) {
    if (layout_ && layout_->box == box) return *layout_;
    TextLayout layout{
        .box = box, .fontSize = settings_.fontSize, .lines = BreakLines(settings_.fontSize, box.x)};
    if (settings_.smallestSize > 0.0f && !Fits(layout.lines, box)) {
        layout.fontSize = LargestSizeThatFits(box);
        layout.lines = BreakLines(layout.fontSize, box.x);
    }
    Shorten(layout);
    Position(layout);
    return layout_.emplace(std::move(layout));
}

// Reads letters_ directly, so Letters must have run since the last Edit. An empty line has no
// letter to take its size from and gets the font size, which keeps blank lines from collapsing.
TextLine TextBlock::Measure(int begin, int end, float fontSize) const {
    TextLine line{.begin = begin, .end = end, .size = begin == end ? fontSize : 0.0f};
    for (int index = begin; index < end; ++index) {
        const Letter& letter = (*letters_)[index];
        line.width += Advance(letter, fontSize);
        line.size = std::max(line.size, letter.scale * fontSize);
    }
    return line;
}

/// Breaks at spaces, as Korean is set on screens, and inside a word only when it is wider than a
/// line.
std::vector<TextLine> TextBlock::BreakLines(float fontSize, float width) {
    const std::vector<Letter>& letters = Letters();
    const auto isSpace = [&](int index) { return letters[index].character == U' '; };
    std::vector<TextLine> lines;
    int begin = 0;
    int wordBegin = 0;
    float used = 0.0f;
    for (int index = 0; index < Count(letters); ++index) {
        if (letters[index].character == U'\n') {
            lines.push_back(Measure(begin, index, fontSize));
            begin = index + 1;
            used = 0.0f;
            continue;
        }
        if (!settings_.wrap) continue;
        used += Advance(letters[index], fontSize);
        // A space never starts a new line, even past the width; it only marks where the next word
        // begins.
        if (isSpace(index)) {
            wordBegin = index + 1;
        } else if (used > width + kSlack && index > begin) {
            // With letters and spaces 10 wide and a width of 40, "ab cd" overflows at d. The word
            // began at 3, so the line is cut there, loses its trailing space to end at 2, and the
            // scan resumes at c. Without an earlier word start the cut falls before the present
            // letter, and a letter wider than the line stays alone on it.
            const int next = wordBegin > begin ? wordBegin : index;
            int end = next;
            while (end > begin && isSpace(end - 1)) --end;
            lines.push_back(Measure(begin, end, fontSize));
            begin = next;
            index = next - 1;
            used = 0.0f;
        }
    }
    // Added even when no letters are left, so the result is never empty. InkHeight relies on this
    // when it takes the first and last line.
    lines.push_back(Measure(begin, Count(letters), fontSize));
    return lines;
}

float TextBlock::Height(const std::vector<TextLine>& lines) const {
    return Sum(lines, &TextLine::size) * settings_.lineHeight;
}

/// Without the empty room above the first line and below the last.
float TextBlock::InkHeight(const std::vector<TextLine>& lines) const {
    // One line of size 20 at a line height of 1.3 is 26 high and loses 0.5 * 0.3 * 40 = 6, which
    // leaves 20.
    return Height(lines) -
           0.5f * (settings_.lineHeight - 1.0f) * (lines.front().size + lines.back().size);
}

bool TextBlock::Fits(const std::vector<TextLine>& lines, Vec2 box) const {
    return (settings_.maxLines == 0 || Count(lines) <= settings_.maxLines) &&
           InkHeight(lines) <= box.y + kSlack &&
           All(lines, [&](const TextLine& line) { return line.width <= box.x + kSlack; });
}

float TextBlock::LargestSizeThatFits(Vec2 box) {
    // The full size has already failed, so the search starts a step below it. From 16 down to a
    // smallest size of 15.2 it tries 15.5, steps to 15 and returns 15.2, which may still not fit
    // and is left to Shorten.
    float size = settings_.fontSize - kSizeStep;
    while (size > settings_.smallestSize && !Fits(BreakLines(size, box.x), box)) size -= kSizeStep;
    return std::max(size, settings_.smallestSize);
}

void TextBlock::Shorten(TextLayout& layout) const {
    std::vector<TextLine>& lines = layout.lines;
    const int allLines = Count(lines);
    if (settings_.maxLines > 0) KeepFirst(lines, settings_.maxLines);
    // Text that may spill keeps lines that leave the box, though maxLines still applies. Otherwise
    // lines go from the end, but one stays however low the box is.
    const bool mayCut = settings_.overflow != Overflow::Spill;
    while (mayCut && lines.size() > 1 && InkHeight(lines) > layout.box.y + kSlack) lines.pop_back();
    const bool linesDropped = Count(lines) < allLines;
    layout.shortened = linesDropped;
    if (!mayCut) return;

    for (TextLine& line : lines) {
        // The last line kept stands for the dropped ones, so it is marked as cut even if it fits.
        const bool goesOn = linesDropped && &line == &lines.back();
        if (!goesOn && line.width <= layout.box.x + kSlack) continue;
        layout.shortened = true;
        line.ellipsis = settings_.overflow == Overflow::Ellipsis;
        // In a box 100 wide, a line of 95 with an ellipsis of 10 reaches 105, so a last letter of
        // 10 goes and 95 remains. Spaces before the ellipsis go too.
        if (line.ellipsis) line.width += Advance({kEllipsis}, line.size);
        while (line.end > line.begin && (line.width > layout.box.x + kSlack ||
                                         (*letters_)[line.end - 1].character == U' ')) {
            line.width -= Advance((*letters_)[--line.end], layout.fontSize);
        }
    }
}

void TextBlock::Position(TextLayout& layout) const {
    const float height = Height(layout.lines);
    const float inkHeight = InkHeight(layout.lines);
    const float spare = layout.box.y - height;
    // A box too low for the lines' own spacing may still hold their letters, if they are centred.
    const bool centred = spare < 0.0f && (layout.lines.size() == 1 || inkHeight <= layout.box.y);
    const float bottom = spare * (centred ? 0.5f : settings_.align.y);

    float top = bottom + height;
    float widest = 0.0f;
    for (TextLine& line : layout.lines) {
        const float pitch = line.size * settings_.lineHeight;
        // The letters' middle sits in the middle of the line's pitch: with a top of 26, a pitch of
        // 26 and size 20, the baseline is at 26 - 13 - 7.4 = 5.6.
        line.pen = {(layout.box.x - line.width) * settings_.align.x,
                    top - 0.5f * pitch - kLetterMiddle * line.size};
        top -= pitch;
        widest = std::max(widest, line.width);
    }
    layout.bounds = {(layout.box.x - widest) * settings_.align.x,
                     bottom + 0.5f * (height - inkHeight), widest, inkHeight};
}

}  // namespace ui::internal
