/*
 * Keeps the text, caret and selection of a text field, changes them on typing, composing, keys and
 * pointer, and lays out the nodes that show them. Committed text and the open syllable are stored
 * apart, and Value joins them at the caret. Type, Compose and editing keys end in ReportChange,
 * which refreshes the nodes and tells onChange if the value differs from the last one reported.
 * BeginEditing, EndEditing and PlaceCaret leave the nodes as they are until the next Show.
 * Positions count decoded characters, not bytes.
 */
#include "ui/internal/field_editor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "platform/device.h"
#include "platform/font.h"
#include "ui/input.h"

namespace ui::internal {
namespace {

/// The height of the caret and the selection, in font sizes.
constexpr float kMarkHeight = 1.25f;

bool IsPrintable(char32_t character) {
    // Control characters are refused, so line breaks and tabs in pasted text drop out.
    return character >= U' ' && character != U'\x7F' && character != kReplacementCharacter;
}

}  // namespace

FieldEditor::FieldEditor(Node field, const TextFieldOptions& options) : options_(options) {
    const auto [left, bottom, right, top] = options.padding;
    // The nodes are added from back to front: the selection lies behind the text, the caret before
    // it. Passing through leaves presses to the field itself.
    viewport_ = field.AddGroup("TextArea").Inset(left, bottom, right, top).Clip().PassThrough();
    selection_ = viewport_.AddPanel("Selection", options.selectionColor);
    placeholder_ = viewport_.AddText("Placeholder", options.placeholder, options.style)
                       .Tint(options.placeholderColor)
                       .Ellipsis();
    label_ = viewport_.AddText("Text", "", options.style).Align(kLeft).Markup(false);
    underline_ = viewport_.AddPanel("Underline", options.style.color);
    caretBar_ = viewport_.AddPanel("Caret", options.caretColor);
    Show();
}

std::u32string FieldEditor::Shown() const {
    return std::u32string(text_).insert(caret_, syllable_);
}

std::string FieldEditor::Value() const {
    return EncodeUtf8(Shown());
}

void FieldEditor::SetValue(std::string_view value) {
    // Setting what is there already, as a change handler may, must not disturb the typing.
    if (value == Value()) return;
    text_.clear();
    syllable_.clear();
    MoveCaret(0, false);
    Insert(value);
    // Taken after Insert, which may have refused some characters. A value set from outside thus
    // counts as reported and does not call onChange by itself.
    reported_ = Value();
    Show();
}

void FieldEditor::BeginEditing() {
    editing_ = true;
    MoveCaret(Length(), false);
}

std::string FieldEditor::EndEditing() {
    std::string syllable = EncodeUtf8(std::exchange(syllable_, {}));
    // Insert erases the selection even when given an empty text, so without this, leaving a field
    // with selected text would delete it.
    anchor_ = caret_;
    Insert(syllable);
    editing_ = false;
    return syllable;
}

/// The part of `text` that may go in at the caret.
std::u32string FieldEditor::Admitted(std::string_view text) const {
    std::u32string admitted;
    // Nothing may go before the minus of a whole number, neither a digit nor a second sign.
    const bool beforeSign = caret_ == 0 && text_.starts_with(U'-');
    for (const char32_t character : DecodeUtf8(text)) {
        // The limit counts admitted characters: with a limit of 5 and 3 present, "abcd" gives
        // "ab".
        if (options_.limit > 0 && Length() + Count(admitted) >= options_.limit) break;
        const bool digit = character >= U'0' && character <= U'9';
        // A minus is taken only as the first character of the field. Pasting "-5" after other
        // digits gives "5".
        const bool sign = character == U'-' && caret_ == 0 && admitted.empty();
        if (options_.integer ? (digit || sign) && !beforeSign : IsPrintable(character))
            admitted += character;
    }
    return admitted;
}

void FieldEditor::MoveCaret(int position, bool extendSelection) {
    // Callers may pass a position one step too far. The text must already have its new length,
    // since the position is clamped to it.
    caret_ = Clamp(position, 0, Length());
    if (!extendSelection) anchor_ = caret_;
    // Restarts the blinking, so that a caret that has just moved is visible.
    blinkStart_ = Scheduler::Main().RealTime();
}

void FieldEditor::EraseSelection() {
    text_.erase(SelectionStart(), SelectionEnd() - SelectionStart());
    MoveCaret(SelectionStart(), false);
}

void FieldEditor::Insert(std::string_view text) {
    // Goes first, because it frees room under the limit and sets the caret that Admitted looks at.
    EraseSelection();
    const std::u32string admitted = Admitted(text);
    text_.insert(caret_, admitted);
    MoveCaret(caret_ + Count(admitted), false);
}

void FieldEditor::Type(std::string_view text) {
    // The typed text takes the place of the open syllable, which would otherwise show beside it.
    syllable_.clear();
    Insert(text);
    ReportChange();
}

void FieldEditor::Compose(std::string_view syllable) {
    // An empty syllable only ends the composing and must not cost the user a selection.
    if (!syllable.empty()) EraseSelection();
    syllable_ = Admitted(syllable);
    ReportChange();
}

void FieldEditor::Press(const platform::KeyPressed& event) {
    if (event.key == Key::Enter || event.key == Key::Escape) {
        // Leaving the field moves an open syllable into the text before submit reads it. It also
        // lets the handler set a new focus that is not cleared afterwards.
        ClearFocus();
        if (const auto submit = onSubmit; submit && event.key == Key::Enter) submit(Value());
    } else if (syllable_.empty()) {  // Otherwise the key is the input method's.
        Edit(event);
        ReportChange();
    }
}

void FieldEditor::Edit(const platform::KeyPressed& event) {
    const bool selected = caret_ != anchor_;
    // With 2 to 5 selected, Left without shift goes to 2 and Right to 5, rather than one step from
    // the caret.
    const bool collapses = selected && !event.shift;
    switch (event.key) {
        case Key::Left:
            return MoveCaret(collapses ? SelectionStart() : caret_ - 1, event.shift);
        case Key::Right:
            return MoveCaret(collapses ? SelectionEnd() : caret_ + 1, event.shift);
        case Key::Home:
            return MoveCaret(0, event.shift);
        case Key::End:
            return MoveCaret(Length(), event.shift);
        case Key::SelectAll:
            anchor_ = 0;
            return MoveCaret(Length(), true);
        case Key::Backspace:
        case Key::Delete:
            // Without a selection the neighbouring character is selected and then erased. At
            // either end of the text the caret cannot move, so nothing is erased.
            if (!selected) MoveCaret(caret_ + (event.key == Key::Delete ? 1 : -1), true);
            return EraseSelection();
        case Key::Copy:
        case Key::Cut:
            if (!selected) return;
            platform::SetClipboardText(
                EncodeUtf8(text_.substr(SelectionStart(), SelectionEnd() - SelectionStart())));
            if (event.key == Key::Cut) EraseSelection();
            return;
        case Key::Paste:
            return Insert(platform::ClipboardText());
        default:
            return;
    }
}

void FieldEditor::PlaceCaret(Vec2 pixel, bool extendSelection) {
    // The widths below are those of the text without the syllable, and moving the caret would
    // carry the syllable along.
    if (!syllable_.empty()) return;
    float toGo = viewport_.FromScreen(pixel).x - textLeft_;
    int position = 0;
    for (; position < Length(); ++position) {
        const float width = WidthOf({&text_[position], 1});
        // The caret goes to the nearer side of a character. With characters 10 wide, 14 gives
        // position 1 and 16 gives position 2.
        if (toGo < 0.5f * width) break;
        toGo -= width;
    }
    MoveCaret(position, extendSelection);
}

void FieldEditor::ReportChange() {
    Show();
    const std::string value = Value();
    // Recorded before the handler runs, so that a SetValue inside it has the last word on what
    // counts as reported.
    if (std::exchange(reported_, value) == value) return;
    if (const auto change = onChange) change(value);
}

float FieldEditor::WidthOf(std::u32string_view characters) const {
    auto& font = platform::Font::Get(options_.style.bold ? platform::FontWeight::Bold
                                                         : platform::FontWeight::Regular);
    return options_.style.size *
           Sum(characters, [&](char32_t character) { return font.Advance(character); });
}

void FieldEditor::Show() {
    const std::u32string shown = Shown();
    const auto widthUpTo = [&](int position) {
        return WidthOf(std::u32string_view(shown).substr(0, position));
    };
    const int caret = caret_ + Count(syllable_);
    const float room = viewport_.Width() - options_.caretWidth;
    const float width = WidthOf(shown);
    if (width <= room) {
        textLeft_ = (room - width) * options_.style.align.x;
    } else {
        // A text too long for the field slides just far enough to keep the caret in sight.
        const float caretX = editing_ ? widthUpTo(caret) : 0.0f;
        // With room 100, width 150 and the caret at 130, a left edge of 0 moves to -30, which puts
        // the caret at 100. The outer clamp leaves no gap at either end of the text. While not
        // editing, the start of the text shows.
        textLeft_ = Clamp(Clamp(textLeft_, -caretX, room - caretX), room - width, 0.0f);
    }

    const float height = kMarkHeight * options_.style.size;
    const auto mark = [&](Node node, int from, int to, float y, float thickness) {
        node.Visible(editing_ && to > from)
            .Pin(kLeft, {textLeft_ + widthUpTo(from), y},
                 {widthUpTo(to) - widthUpTo(from), thickness});
    };
    // These positions refer to the text without the syllable, yet fit the shown one, because
    // Compose has erased the selection whenever a syllable is open.
    mark(selection_, SelectionStart(), SelectionEnd(), 0.0f, height);
    mark(underline_, caret_, caret, -0.5f * height, 1.0f);
    placeholder_.Visible(shown.empty());
    label_.Text(EncodeUtf8(shown)).Pin(kLeft, {textLeft_, 0.0f}, {width, height});

    const auto blinks =
        static_cast<float>(Scheduler::Main().RealTime() - blinkStart_) * options_.blinksPerSecond;
    // The caret shows in the first half of each blink. Since this depends on the time, Show must
    // keep being called while editing.
    caretBar_.Visible(editing_ && Repeat(blinks, 1.0f) < 0.5f)
        .Pin(kLeft, {textLeft_ + widthUpTo(caret), 0.0f}, {options_.caretWidth, height});
}

}  // namespace ui::internal
