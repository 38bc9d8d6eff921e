#include "core/json.h"

#include <fmt/format.h>

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <charconv>
#include <cmath>
#include <limits>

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

bool IsPrintableAscii(char byte) {
    return static_cast<signed char>(byte) >= ' ';
}

void WriteEscaped(std::string& out, char32_t character) {
    switch (character) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (character >= ' ') return AppendCharacter(out, character);
            out += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
    }
}

/// A save quotes a whole JSON text, so ASCII and its two escapes gather in a plain array.
void WriteCharacters(std::string& out, std::string_view text) {
    char run[512];
    for (std::size_t offset = 0; offset < text.size();) {
        std::size_t length = 0;
        for (; offset < text.size() && length < sizeof run - 1 && IsPrintableAscii(text[offset]);
             ++offset) {
            run[length] = '\\';
            length += text[offset] == '"' || text[offset] == '\\';
            run[length++] = text[offset];
        }
        out.append(run, length);
        // Broken bytes are replaced, or the reader would refuse the file.
        while (offset < text.size() && !IsPrintableAscii(text[offset])) {
            WriteEscaped(out, NextCharacter(text, offset));
        }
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

void WriteScalar(std::string& out, const std::string& value) {
    out += '"';
    WriteCharacters(out, value);
    out += '"';
}

void WriteLongText(std::string& out, const LongText& value, const TextSink& sink) {
    if (!value.source) return WriteScalar(out, value.text);
    out += '"';
    value.source([&](std::string_view piece) {
        WriteCharacters(out, piece);
        Drain(out, sink);
    });
    out += '"';
}

void Drain(std::string& out, const TextSink& sink) {
    constexpr std::size_t kPieceBytes = 64 * 1024;
    if (out.size() < kPieceBytes || !sink) return;
    sink(out);
    out.clear();
}

void WriteKey(std::string& out, std::string_view name) {
    if (out.back() != '{') out += ',';
    out += '"';
    out += name;
    out += '"';
    out += ':';
}

}  // namespace detail
}  // namespace Json
