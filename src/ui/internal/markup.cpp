#include "ui/internal/markup.h"

#include <charconv>

#include "core/text.h"
#include "ui/text_style.h"

namespace ui {
namespace {

/// Has no width and no glyph; behind a "<" it keeps what follows from being a tag.
constexpr char32_t kWordJoiner = U'\u2060';
constexpr int kLargestSizeTag = 1000;

/// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(float fontSize) : fontSize_(fontSize) {}

    /// Takes what stands between "<" and ">"; false when that is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "/color") return Close(colors_);
        if (tag == "/size") return Close(scales_);
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return Open(colors_, Color::Parse(value));
        if (tag.starts_with("size=")) return Open(scales_, ReadScale(value));
        return false;
    }

    internal::Letter Style(char32_t character) const {
        return {character, scales_.empty() ? 1.0f : scales_.back(),
                colors_.empty() ? std::nullopt : std::optional(colors_.back())};
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    std::optional<float> ReadScale(std::string_view value) const {
        int size = 0;
        const char* const end = value.data() + value.size();
        const std::string_view unit(std::from_chars(value.data(), end, size).ptr, end);
        if (size <= 0 || size > kLargestSizeTag || (!unit.empty() && unit != "%"))
            return std::nullopt;
        return static_cast<float>(size) / (unit.empty() ? fontSize_ : 100.0f);
    }

    float fontSize_;
    std::vector<Color> colors_;
    std::vector<float> scales_;
};

}  // namespace

std::string Escape(std::string_view text) {
    return ReplaceAll(text, "<", EncodeUtf8(std::u32string{U'<', kWordJoiner}));
}

std::vector<internal::Letter> internal::ReadLetters(std::string_view text, bool obeyTags,
                                                    float fontSize) {
    std::vector<Letter> letters;
    letters.reserve(TextLength(text));
    OpenTags tags(fontSize);
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = NextCharacter(text, offset);
        if (character == U'<' && obeyTags) {
            const std::size_t close = text.find('>', offset);
            if (close != text.npos && tags.Apply(text.substr(offset, close - offset))) {
                offset = close + 1;
                continue;
            }
        }
        if (character == kWordJoiner || character == U'\r') continue;
        letters.push_back(tags.Style(character == U'\t' ? U' ' : character));
    }
    return letters;
}

}  // namespace ui
