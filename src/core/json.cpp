#include "core/json.h"

#include <fmt/format.h>

#include <bit>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/text.h"

namespace Json {

Result<bool> HoldsObject(std::string_view text) {
    NoRecord nothing;
    RecordReader reader(nothing);
    reader.Write(text);
    if (Result<> read = reader.Finish(); !read) return Failure{read.Error()};
    return reader.First() == '{';
}

Result<Value> Parse(std::string_view text) {
    text = detail::WithoutByteOrderMark(text);
    boost::json::error_code error;
    auto arena = boost::json::make_shared_resource<boost::json::monotonic_resource>();
    Value root = boost::json::parse(text, error, std::move(arena));
    if (error) return Failure{error.message()};
    return root;
}

namespace detail {
namespace {

template <typename Number>
std::string_view WriteNumber(std::string& out, Number value) {
    char digits[32];
    const std::size_t start = out.size();
    out.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr - digits);
    return std::string_view(out).substr(start);
}

template <typename Real>
void WriteReal(std::string& out, Real value) {
    // JSON cannot spell NaN or infinity, and one stray value must not cost the whole file.
    const std::string_view written = WriteNumber(out, std::isfinite(value) ? value : Real{0});
    if (written.find('.') != std::string_view::npos) return;
    const std::size_t mantissaEnd = std::min(written.find('e'), written.size());
    out.insert(out.size() - written.size() + mantissaEnd, ".0");
}

/// A character that JSON spells with a backslash, or one that replaces broken bytes. In a string
/// within a string, the backslash is escaped once more.
template <bool kInString>
void WriteEscaped(std::string& out, char32_t character) {
    const std::string_view backslash = kInString ? "\\\\" : "\\";
    switch (character) {
        case '\n':
            out.append(backslash).append("n");
            break;
        case '\r':
            out.append(backslash).append("r");
            break;
        case '\t':
            out.append(backslash).append("t");
            break;
        default:
            if (character >= ' ') return AppendCharacter(out, character);
            out.append(backslash).append(fmt::format("u{:04x}", static_cast<unsigned>(character)));
    }
}

/// How many bytes the character at `offset` takes when they are well-formed UTF-8 beyond ASCII, or
/// 0: no overlong forms, no surrogates, nothing past the last character.
[[gnu::always_inline]] inline std::size_t WideCharacterLength(std::string_view text,
                                                              std::size_t offset) {
    const auto byte = [&](std::size_t at) {
        return offset + at < text.size() ? static_cast<unsigned char>(text[offset + at]) : 0u;
    };
    const auto follows = [&](std::size_t at, unsigned low = 0x80, unsigned high = 0xBF) {
        const unsigned next = byte(at);
        return next >= low && next <= high;
    };
    const unsigned lead = byte(0);
    if (lead < 0xC2 || lead > 0xF4) return 0;
    if (lead < 0xE0) return follows(1) ? 2 : 0;
    if (lead < 0xF0) {
        const bool second = lead == 0xE0   ? follows(1, 0xA0)
                            : lead == 0xED ? follows(1, 0x80, 0x9F)
                                           : follows(1);
        return second && follows(2) ? 3 : 0;
    }
    const bool second = lead == 0xF0   ? follows(1, 0x90)
                        : lead == 0xF4 ? follows(1, 0x80, 0x8F)
                                       : follows(1);
    return second && follows(2) && follows(3) ? 4 : 0;
}

constexpr std::uint64_t kEachByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = kEachByte * 0x80;

/// How many of the eight bytes, in the order they are in memory, come before the first quote,
/// backslash, control or byte beyond ASCII. A borrow only carries towards later bytes, so the
/// first byte flagged is always a true one.
std::size_t PlainAsciiPrefix(std::uint64_t bytes) {
    const auto zeroIn = [](std::uint64_t word) { return (word - kEachByte) & ~word; };
    const std::uint64_t special =
        (bytes | zeroIn(bytes ^ (kEachByte * '"')) | zeroIn(bytes ^ (kEachByte * '\\')) |
         zeroIn(bytes & ~(kEachByte * 0x1F))) &
        kHighBits;
    return static_cast<std::size_t>(std::countr_zero(special)) / 8;
}

/// Whether a character of three bytes whose lead asks nothing special of the two that follow
/// starts at `at`: every Hangul syllable does, and nearly all of a save beyond ASCII is Hangul.
[[gnu::always_inline]] inline bool IsPlainThreeBytes(const char* at, const char* end) {
    const auto byte = [at](int index) { return static_cast<unsigned char>(at[index]); };
    return end - at >= 3 && byte(0) - 0xE1u <= 0xECu - 0xE1u && (byte(1) & 0xC0) == 0x80 &&
           (byte(2) & 0xC0) == 0x80;
}

/// Copies the text in runs that need no escape, found a word at a time where it can, because nearly
/// all of a save is plain text. Broken bytes are replaced, or the reader would refuse the file.
/// `kInString` escapes twice over in the one pass: a quote becomes \\\", as escaping the escaped
/// text would make it.
template <bool kInString>
void WriteCharacters(std::string& out, std::string_view text) {
    static_assert(std::endian::native == std::endian::little, "words are read lowest byte first");
    const char* const end = text.data() + text.size();
    const char* run = text.data();
    const char* at = run;
    while (at < end) {
        if (end - at >= static_cast<std::ptrdiff_t>(sizeof(std::uint64_t))) {
            std::uint64_t word = 0;
            std::memcpy(&word, at, sizeof word);
            const std::size_t plain = PlainAsciiPrefix(word);
            at += plain;
            if (plain == sizeof word) continue;
        }
        const auto lead = static_cast<unsigned char>(*at);
        if (lead >= ' ' && lead < 0x80 && lead != '"' && lead != '\\') {
            ++at;
        } else if (IsPlainThreeBytes(at, end)) {
            // Korean comes in runs, which stay here rather than go back to words.
            do {
                at += 3;
            } while (IsPlainThreeBytes(at, end));
        } else if (const std::size_t length = WideCharacterLength(text, at - text.data());
                   length > 0) {
            at += length;
        } else {
            out.append(run, static_cast<std::size_t>(at - run));
            if (lead == '"' || lead == '\\') {
                out.append(kInString ? "\\\\\\" : "\\");
                out += static_cast<char>(lead);
                ++at;
            } else {
                std::size_t offset = at - text.data();
                WriteEscaped<kInString>(out, NextCharacter(text, offset));
                at = text.data() + offset;
            }
            run = at;
        }
    }
    out.append(run, static_cast<std::size_t>(at - run));
}

}  // namespace

void WriteScalar(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void WriteScalar(std::string& out, int value) {
    // Most of a save's numbers are counts that are still nothing, or next to it.
    if (value >= 0 && value <= 9) return void(out += static_cast<char>('0' + value));
    WriteNumber(out, value);
}

void WriteScalar(std::string& out, std::int64_t value) {
    WriteNumber(out, value);
}

void WriteScalar(std::string& out, float value) {
    WriteReal(out, value);
}

void WriteScalar(std::string& out, double value) {
    WriteReal(out, value);
}

template <bool kInString>
void WriteString(std::string& out, const std::string& value) {
    const std::string_view quote = kInString ? "\\\"" : "\"";
    out += quote;
    WriteCharacters<kInString>(out, value);
    out += quote;
}

template void WriteString<false>(std::string& out, const std::string& value);
template void WriteString<true>(std::string& out, const std::string& value);

void WriteLongText(std::string& out, const LongText& value, const TextSink& sink) {
    if (!value.source) return WriteString<false>(out, value.text);
    out += '"';
    if (value.escaped && sink) {
        sink(out);
        out.clear();
        value.source(sink);
    } else if (value.escaped) {
        value.source([&](std::string_view piece) { out += piece; });
    } else {
        value.source([&](std::string_view piece) {
            WriteCharacters<false>(out, piece);
            Drain(out, sink);
        });
    }
    out += '"';
}

void Drain(std::string& out, const TextSink& sink) {
    constexpr std::size_t kPieceBytes = 64 * 1024;
    if (out.size() < kPieceBytes || !sink) return;
    sink(out);
    out.clear();
}

template <bool kInString>
std::string QuotedKey(std::string_view name) {
    constexpr std::string_view kQuote = kInString ? "\\\"" : "\"";
    return fmt::format("{}{}{}:", kQuote, name, kQuote);
}

template std::string QuotedKey<false>(std::string_view name);
template std::string QuotedKey<true>(std::string_view name);

}  // namespace detail
}  // namespace Json
