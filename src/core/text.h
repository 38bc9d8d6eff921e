#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Lengths and positions here count characters, never bytes.

/// Stands in for bytes that are not UTF-8.
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Reads the character at byte `offset`, which must lie inside the text, and steps past it.
char32_t NextCharacter(std::string_view text, std::size_t& offset);
void AppendCharacter(std::string& text, char32_t character);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::u16string ToUtf16(std::string_view text);

/// Calls `use` with each UTF-16 unit of the text in turn, as `ToUtf16` lays them out.
template <typename Use>
void ForEachUtf16Unit(std::string_view text, Use&& use) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (const auto byte = static_cast<unsigned char>(text[offset]); byte < 0x80) {
            // Ids and keys are mostly ASCII, which is its own unit.
            use(static_cast<char16_t>(byte));
            ++offset;
            continue;
        }
        const char32_t character = NextCharacter(text, offset);
        if (character < 0x10000) {
            use(static_cast<char16_t>(character));
        } else {
            use(static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10)));
            use(static_cast<char16_t>(0xDC00 + (character & 0x3FF)));
        }
    }
}

int TextLength(std::string_view text);
/// The first `count` characters, or all of a shorter text.
std::string FirstCharacters(std::string_view text, int count);
/// What follows the first `count` characters.
std::string SkipCharacters(std::string_view text, int count);
std::string LastCharacters(std::string_view text, int count);
/// The most whole characters from the start that fit in `bytes` bytes.
std::string_view FirstCharactersWithin(std::string_view text, std::size_t bytes);

constexpr bool IsHangulSyllable(char32_t character) {
    return character >= U'가' && character <= U'힣';
}
bool IsWhiteSpace(char32_t character);

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
/// The text, or the fallback when the text is empty.
std::string TextOr(std::string_view text, std::string_view fallback);

/// Case is folded for ASCII letters only, whatever the system's locale.
constexpr char LowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool ContainsIgnoreCase(std::string_view text, std::string_view piece);

constexpr bool ContainsText(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}
bool ContainsAnyText(std::string_view text, std::initializer_list<std::string_view> pieces);

/// Whether two short codes are the same. Codes of a kind mostly differ in their first letter, so
/// that letter settles a mismatch before the rest is read.
constexpr bool IsSameCode(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || a.front() == b.front()) && a == b;
}
bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> choices);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces: "a--b" at "-" is "a", "", "b".
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
