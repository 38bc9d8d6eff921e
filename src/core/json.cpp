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
    // Nearly all of it is Hangul, whose lead bytes ask nothing special of the two that follow.
    if (lead >= 0xE1 && lead <= 0xEC && offset + 2 < text.size()) {
        return follows(1) && follows(2) ? 3 : 0;
    }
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

/// Escapes into a block on the stack, a word at a time where it can, because nearly all of a save
/// is plain text. Broken bytes are replaced, or the reader would refuse the file. `kInString`
/// escapes twice over in the one pass: a quote becomes \\\", as escaping the escaped text would
/// make it.
template <bool kInString>
void WriteCharacters(std::string& out, std::string_view text) {
    static_assert(std::endian::native == std::endian::little, "words are read lowest byte first");
    constexpr std::size_t kBlockBytes = 4096;
    constexpr std::size_t kGrowth = kInString ? 4 : 2;
    // Every byte may grow that much, the last character may run three bytes past the block, and a
    // whole word is stored where only part of it counts.
    char block[kGrowth * (kBlockBytes + 3) + sizeof(std::uint64_t)];
    const char* const bytes = text.data();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t blockEnd = std::min(text.size(), offset + kBlockBytes);
        std::size_t used = 0;
        while (offset < blockEnd) {
            std::uint64_t word = 0;
            if (offset + sizeof word <= blockEnd) {
                std::memcpy(&word, bytes + offset, sizeof word);
                std::memcpy(block + used, &word, sizeof word);
                const std::size_t plain = PlainAsciiPrefix(word);
                used += plain;
                offset += plain;
                if (plain == sizeof word) continue;
            }
            const auto lead = static_cast<unsigned char>(bytes[offset]);
            if (lead >= ' ' && lead < 0x80) {
                if (lead == '"' || lead == '\\') {
                    if constexpr (kInString) {
                        std::memcpy(block + used, "\\\\\\", 3);
                        used += 3;
                    } else {
                        block[used++] = '\\';
                    }
                }
                block[used++] = bytes[offset++];
            } else if (std::size_t length = WideCharacterLength(text, offset); length > 0) {
                // Korean comes in runs, which stay here rather than go back to words.
                do {
                    if (length == 3) {
                        std::memcpy(block + used, bytes + offset, 3);
                    } else {
                        std::memcpy(block + used, bytes + offset, length);
                    }
                    used += length;
                    offset += length;
                } while (offset < blockEnd && (length = WideCharacterLength(text, offset)) > 0);
            } else {
                out.append(block, used);
                used = 0;
                WriteEscaped<kInString>(out, NextCharacter(text, offset));
            }
        }
        out.append(block, used);
    }
}

}  // namespace

void WriteScalar(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void WriteScalar(std::string& out, int value) {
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
