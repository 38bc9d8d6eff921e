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

/// Room for the longest number that `std::to_chars` spells, and the ".0" that a real may need.
constexpr std::size_t kNumberRoom = 32;

template <typename Number>
void WriteDigits(Output& out, Number value) {
    char* const start = out.Reserve(kNumberRoom);
    out.Wrote(std::to_chars(start, start + kNumberRoom, value).ptr);
}

template <typename Real>
void WriteReal(Output& out, Real value) {
    // JSON cannot spell NaN or infinity, and one stray value must not cost the whole file.
    char* const start = out.Reserve(kNumberRoom);
    char* const end =
        std::to_chars(start, start + kNumberRoom - 2, std::isfinite(value) ? value : Real{0}).ptr;
    const std::string_view written(start, end);
    if (written.find('.') != std::string_view::npos) return out.Wrote(end);
    char* const mantissaEnd = start + std::min(written.find('e'), written.size());
    std::memmove(mantissaEnd + 2, mantissaEnd, static_cast<std::size_t>(end - mantissaEnd));
    std::memcpy(mantissaEnd, ".0", 2);
    out.Wrote(end + 2);
}

/// A character that JSON spells with a backslash, or one that replaces broken bytes. In a string
/// within a string, the backslash is escaped once more.
template <bool kInString>
void WriteEscaped(Output& out, char32_t character) {
    const std::string_view backslash = kInString ? "\\\\" : "\\";
    switch (character) {
        case '\n':
            out.Append(backslash);
            out.Append('n');
            break;
        case '\r':
            out.Append(backslash);
            out.Append('r');
            break;
        case '\t':
            out.Append(backslash);
            out.Append('t');
            break;
        default:
            if (character >= ' ') {
                std::string spelt;
                AppendCharacter(spelt, character);
                return out.Append(spelt);
            }
            out.Append(backslash);
            out.Append(fmt::format("u{:04x}", static_cast<unsigned>(character)));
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

/// Whether the three bytes, lowest first, are a well-formed character: all of Hangul is made of
/// these. The lead E0 asks for a second byte from A0, against overlong forms, and ED for one below
/// A0, against surrogates.
[[gnu::always_inline]] inline bool IsThreeByteCharacter(std::uint32_t bytes) {
    // By the lead's low half and whether the second byte is from A0: all but (E0, below) and (ED,
    // from).
    constexpr std::uint32_t kWellFormed = ~((1u << 0) | (1u << (0xD * 2 + 1)));
    const std::uint32_t lead = bytes & 0xF;
    const std::uint32_t highSecond = bytes >> 13 & 1;
    return (bytes & 0xC0C0F0) == 0x8080E0 && (kWellFormed >> (lead * 2 + highSecond) & 1) != 0;
}

/// How many bytes of such characters start at `at`, two at a time where it can.
[[gnu::always_inline]] inline std::size_t ThreeByteRun(const char* at, const char* end) {
    const char* const start = at;
    std::uint64_t word = 0;
    while (end - at >= static_cast<std::ptrdiff_t>(sizeof word)) {
        std::memcpy(&word, at, sizeof word);
        if (!IsThreeByteCharacter(static_cast<std::uint32_t>(word))) break;
        const bool both = IsThreeByteCharacter(static_cast<std::uint32_t>(word >> 24));
        at += both ? 6 : 3;
        if (!both) return static_cast<std::size_t>(at - start);
    }
    for (std::uint32_t bytes = 0; end - at >= 3; at += 3) {
        std::memcpy(&bytes, at, 3);
        if (!IsThreeByteCharacter(bytes)) break;
    }
    return static_cast<std::size_t>(at - start);
}

/// Copies the text in runs that need no escape, found a word at a time where it can, because nearly
/// all of a save is plain text. Broken bytes are replaced, or the reader would refuse the file.
/// `kInString` escapes twice over in the one pass: a quote becomes \\\", as escaping the escaped
/// text would make it.
template <bool kInString>
void WriteCharacters(Output& out, std::string_view text) {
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
        } else if (const std::size_t korean = ThreeByteRun(at, end); korean > 0) {
            // Korean comes in runs, which stay here rather than go back to words.
            at += korean;
        } else if (const std::size_t length = WideCharacterLength(text, at - text.data());
                   length > 0) {
            at += length;
        } else {
            out.Append(std::string_view(run, at));
            if (lead == '"' || lead == '\\') {
                out.Append(kInString ? "\\\\\\" : "\\");
                out.Append(static_cast<char>(lead));
                ++at;
            } else {
                std::size_t offset = at - text.data();
                WriteEscaped<kInString>(out, NextCharacter(text, offset));
                at = text.data() + offset;
            }
            run = at;
        }
    }
    out.Append(std::string_view(run, at));
}

}  // namespace

void Output::Grow(std::size_t size) {
    constexpr std::size_t kFirstBytes = 4096;
    const std::size_t used = Size();
    buffer_.resize(std::max({2 * buffer_.size(), used + size, kFirstBytes}));
    end_ = buffer_.data() + used;
    limit_ = buffer_.data() + buffer_.size();
}

std::string Output::Take() && {
    buffer_.resize(Size());
    return std::move(buffer_);
}

void WriteScalar(Output& out, bool value) {
    out.Append(value ? "true" : "false");
}

void WriteNumber(Output& out, int value) {
    WriteDigits(out, value);
}

void WriteScalar(Output& out, std::int64_t value) {
    WriteDigits(out, value);
}

void WriteScalar(Output& out, float value) {
    WriteReal(out, value);
}

void WriteScalar(Output& out, double value) {
    WriteReal(out, value);
}

template <bool kInString>
void WriteString(Output& out, const std::string& value) {
    const std::string_view quote = kInString ? "\\\"" : "\"";
    out.Append(quote);
    WriteCharacters<kInString>(out, value);
    out.Append(quote);
}

template void WriteString<false>(Output& out, const std::string& value);
template void WriteString<true>(Output& out, const std::string& value);

void WriteLongText(Output& out, const LongText& value, const TextSink& sink) {
    if (!value.source) return WriteString<false>(out, value.text);
    out.Append('"');
    if (value.escaped && sink) {
        sink(out.View());
        out.Clear();
        value.source(sink);
    } else if (value.escaped) {
        value.source([&](std::string_view piece) { out.Append(piece); });
    } else {
        value.source([&](std::string_view piece) {
            WriteCharacters<false>(out, piece);
            Drain(out, sink);
        });
    }
    out.Append('"');
}

void Drain(Output& out, const TextSink& sink) {
    constexpr std::size_t kPieceBytes = 64 * 1024;
    if (out.Size() < kPieceBytes || !sink) return;
    sink(out.View());
    out.Clear();
}

template <bool kInString>
std::string QuotedKey(std::string_view name) {
    constexpr std::string_view kQuote = kInString ? "\\\"" : "\"";
    std::string key;
    key.reserve(Output::kShortRoom);
    fmt::format_to(std::back_inserter(key), "{}{}{}:", kQuote, name, kQuote);
    return key;
}

template std::string QuotedKey<false>(std::string_view name);
template std::string QuotedKey<true>(std::string_view name);

}  // namespace detail
}  // namespace Json
