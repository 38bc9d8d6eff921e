/*
 * Changes and reads the text of a node. The setters meet in SetText, which edits the settings and
 * invalidates the layout only when a value differs. On a node that has no text block they do
 * nothing, and the getters return an empty string.
 */
#include <algorithm>

#include "core/text.h"
#include "ui/internal/tree.h"
#include "ui/node.h"

namespace ui {

using internal::TextSettings;

namespace {

// Keeps zero and negative sizes out of the settings.
constexpr float kSmallestFontSize = 1.0f;

internal::TextBlock* TextOf(Node node) {
    const internal::NodeData* data = node.Data();
    return data ? data->text.get() : nullptr;
}

// Value is a type of its own so that a string_view can be compared with the stored string without
// first being copied into one. The comparison reads through Settings(), and Edit() is called only
// for a real change.
template <class T, class Value>
Node SetText(Node node, T TextSettings::*setting, const Value& value) {
    internal::TextBlock* text = TextOf(node);
    if (text && text->Settings().*setting != value) {
        text->Edit().*setting = value;
        internal::Tree::Get().InvalidateLayout();
    }
    return node;
}

}  // namespace

Node Node::Text(std::string_view text) const {
    return SetText(*this, &TextSettings::source, text);
}

const std::string& Node::Text() const {
    static const std::string none;
    const internal::TextBlock* text = TextOf(*this);
    return text ? text->Settings().source : none;
}

std::string Node::PlainText() const {
    // Built from the laid-out letters and not from the source, which still holds the tags.
    std::string plain;
    if (internal::TextBlock* text = TextOf(*this)) {
        for (const internal::Letter& letter : text->Letters())
            AppendCharacter(plain, letter.character);
    }
    return plain;
}

Node Node::FontSize(float size) const {
    return SetText(*this, &TextSettings::fontSize, std::max(size, kSmallestFontSize));
}

Node Node::Bold(bool bold) const {
    return SetText(*this, &TextSettings::weight,
                   bold ? platform::FontWeight::Bold : platform::FontWeight::Regular);
}

Node Node::Align(Vec2 align) const {
    return SetText(*this, &TextSettings::align, align);
}

Node Node::Wrap(bool wrap) const {
    return SetText(*this, &TextSettings::wrap, wrap);
}

Node Node::OnOverflow(Overflow overflow) const {
    return SetText(*this, &TextSettings::overflow, overflow);
}

Node Node::Ellipsis() const {
    return OnOverflow(Overflow::Ellipsis);
}

Node Node::MaxLines(int lines) const {
    return SetText(*this, &TextSettings::maxLines, std::max(lines, 0));
}

Node Node::AutoSize(float smallest, float largest) const {
    // The font size doubles as the upper end of the range: AutoSize(12, 24) stores 24 and 12, and
    // AutoSize(30, 24) stores 24 twice. A later FontSize moves the upper end only.
    return SetText(FontSize(largest), &TextSettings::smallestSize, std::min(smallest, largest));
}

Node Node::LetterSpacing(float hundredths) const {
    // Stored as a share of the font size: 5 becomes 0.05.
    return SetText(*this, &TextSettings::letterSpacing, hundredths / 100.0f);
}

Node Node::LineHeight(float factor) const {
    return SetText(*this, &TextSettings::lineHeight, factor);
}

Node Node::Markup(bool obeyed) const {
    return SetText(*this, &TextSettings::markup, obeyed);
}

}  // namespace ui
