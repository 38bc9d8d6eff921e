#include "core/json.h"

#include <fmt/format.h>

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/text.h"

namespace Json {

Result<Value> Parse(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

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

void WriteEscaped(std::string& out, char32_t character) {
    switch (character) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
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

template <typename Number>
bool ReadNumber(const Value& in, Number& value) {
    boost::json::error_code error;
    const auto number = in.to_number<Number>(error);
    if (!error) value = number;
    return !error;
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
    std::size_t plainFrom = 0;
    for (std::size_t offset = 0; offset < value.size();) {
        const std::size_t start = offset;
        const auto byte = static_cast<unsigned char>(value[offset]);
        const char32_t character = byte < 0x80 ? value[offset++] : NextCharacter(value, offset);
        // Broken bytes are replaced, or the reader would refuse the file.
        if (character >= ' ' && character != '"' && character != '\\' &&
            character != kReplacementCharacter) {
            continue;
        }
        out.append(value, plainFrom, start - plainFrom);
        WriteEscaped(out, character);
        plainFrom = offset;
    }
    out.append(value, plainFrom);
    out += '"';
}

void WriteKey(std::string& out, std::string_view name) {
    if (out.back() != '{') out += ',';
    out += '"';
    out += name;
    out += '"';
    out += ':';
}

bool ReadScalar(const Value& in, bool& value) {
    if (in.is_bool()) value = in.get_bool();
    return in.is_bool();
}

bool ReadScalar(const Value& in, int& value) {
    return ReadNumber(in, value);
}

bool ReadScalar(const Value& in, std::int64_t& value) {
    // A double this large has already lost digits.
    constexpr double kExactLimit = 1LL << std::numeric_limits<double>::digits;
    return !(in.is_double() && std::abs(in.get_double()) > kExactLimit) && ReadNumber(in, value);
}

bool ReadScalar(const Value& in, float& value) {
    return ReadNumber(in, value) && std::isfinite(value);
}

bool ReadScalar(const Value& in, double& value) {
    return ReadNumber(in, value) && std::isfinite(value);
}

bool ReadScalar(const Value& in, std::string& value) {
    value = in.is_string() ? std::string_view(in.get_string()) : std::string_view();
    return in.is_string() || in.is_null();
}

const Value* MemberFinder::Find(std::string_view name) {
    const auto* member = object_.begin() + next_;
    if (member == object_.end() || member->key() != name) member = object_.find(name);
    if (member == object_.end()) return nullptr;
    next_ = member - object_.begin() + 1;
    return &member->value();
}

bool Refuse(std::string& path, std::string_view name) {
    path = path.empty() ? std::string(name) : fmt::format("{}.{}", name, path);
    return false;
}

}  // namespace detail
}  // namespace Json
