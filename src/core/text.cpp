/*
 * Reads and writes UTF-8 and builds the program's text operations on that. Whatever counts or
 * classifies characters walks the text with `NextCharacter`, which moves a byte offset forward, so
 * lengths, cuts and trimming agree on what one character is. Case folding, searching and splitting
 * work on bytes instead, which suits UTF-8 because an ASCII byte never occurs inside a longer
 * character. The functions keep no state.
 */
#include "core/text.h"

#include "core/lists.h"

#include <algorithm>

namespace {

constexpr char32_t kLastCharacter = 0x10FFFF;

constexpr bool IsSurrogate(char32_t character) {
    return character >= 0xD800 && character <= 0xDFFF;
}

constexpr char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A zero or negative count gives 0 and a count past the end gives the text's size, so the `substr`
// calls that use this offset stay in range.
std::size_t ByteOffsetAfter(std::string_view text, int characters) {
    std::size_t offset = 0;
    for (; characters > 0 && offset < text.size(); --characters) NextCharacter(text, offset);
    return offset;
}

}  // namespace

// Moves at least one byte per call, even on bad input, so loops that run until the offset reaches
// the size do end.
char32_t NextCharacter(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms, and
    // leads above 0xF4 lie past the last character.
    if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

    const int following = lead < 0xE0 ? 1 : (lead < 0xF0 ? 2 : 3);
    // Keeps the payload bits of the lead: the mask is 0x1F, 0x0F or 0x07 for one, two or three
    // following bytes.
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The offending byte is left unread, since it may begin the next character: E2 82 41 gives
        // the replacement character and then "A".
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text[offset++] & 0x3F);
    }
    // Indexed by the number of following bytes. E0 80 80 decodes to 0, below 0x800, so it is
    // refused as overlong.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool overlong = character < kSmallest[following];
    return overlong || IsSurrogate(character) || character > kLastCharacter ? kReplacementCharacter
                                                                            : character;
}

void AppendCharacter(std::string& text, char32_t character) {
    if (IsSurrogate(character) || character > kLastCharacter) character = kReplacementCharacter;
    // Each passed threshold adds a byte. U+AC00 passes two, so it is written as EA B0 80.
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    constexpr char32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeadBits[following] | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += NextCharacter(text, offset);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendCharacter(text, character);
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    ForEachUtf16Unit(text, [&](char16_t unit) { units += unit; });
    return units;
}

int TextLength(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) NextCharacter(text, offset);
    return length;
}

std::string FirstCharacters(std::string_view text, int count) {
    return std::string(text.substr(0, ByteOffsetAfter(text, count)));
}

std::string SkipCharacters(std::string_view text, int count) {
    return std::string(text.substr(ByteOffsetAfter(text, count)));
}

std::string LastCharacters(std::string_view text, int count) {
    // A count above the length makes the skip negative, which keeps the whole text.
    return SkipCharacters(text, TextLength(text) - count);
}

std::string_view FirstCharactersWithin(std::string_view text, std::size_t bytes) {
    // Past this line `text[bytes]` exists, so the loop below can look at the first byte that is
    // cut off.
    if (text.size() <= bytes) return text;
    // A cut is inside a character when the byte after it continues that character.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view kBlanks = U" \t\n\v\f\r\u00A0\u2028\u2029\u202F\u205F\u3000";
    return kBlanks.find(character) != std::u32string_view::npos ||
           (character >= U'\u2000' && character <= U'\u200A');
}

bool IsBlank(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (!IsWhiteSpace(NextCharacter(text, offset))) return false;
    }
    return true;
}

std::string Trim(std::string_view text) {
    // With nothing but white space both marks stay at the size, and the result is empty. For " a b
    // " they end at 1 and 4, which keeps the inner blank.
    std::size_t first = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (IsWhiteSpace(NextCharacter(text, offset))) continue;
        first = std::min(first, start);
        end = offset;
    }
    return std::string(text.substr(first, end - first));
}

std::string TextOr(std::string_view text, std::string_view fallback) {
    return std::string(text.empty() ? fallback : text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerLetter);
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), UpperLetter);
    return upper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    // `substr` shortens itself to the text, so a text shorter than the prefix fails on length.
    return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view piece) {
    // A search for an empty piece yields an empty range, which would read as not found, so that
    // case is settled first.
    return piece.empty() || !std::ranges::search(text, piece, {}, LowerLetter, LowerLetter).empty();
}

bool ContainsAnyText(std::string_view text, std::initializer_list<std::string_view> pieces) {
    return Any(pieces, [&](auto piece) { return ContainsText(text, piece); });
}

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
    return std::ranges::find(choices, text) != choices.end();
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Replacements are not scanned again: "aaa" with "aa" replaced by "b" gives "ba". An empty
    // `from` leaves the text unchanged.
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 and remove nothing, forever. It skips the loop, and
    // the whole text is the single piece.
    while (!separator.empty()) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}
