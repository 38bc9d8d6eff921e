#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/json_reader.h"

/// Writes records by the field list of their BOOST_DESCRIBE_STRUCT, in the shape that
/// `Json::Read` takes back.
///
/// This header is heavy. Records need only <boost/describe/class.hpp>.
namespace Json {

/// Fails on bad syntax, broken UTF-8 and excessive depth.
Result<Value> Parse(std::string_view text);

/// Whether the text is an object, or the failure of `Parse`. Builds no document.
Result<bool> HoldsObject(std::string_view text);

namespace detail {

void WriteScalar(std::string& out, bool value);
void WriteScalar(std::string& out, int value);
void WriteScalar(std::string& out, std::int64_t value);
void WriteScalar(std::string& out, float value);
void WriteScalar(std::string& out, double value);
/// A string, quoted and escaped; `kInString` escapes it once more, for a text that is itself the
/// content of a string.
template <bool kInString>
void WriteString(std::string& out, const std::string& value);
/// `"name":`, as a string of that depth spells it.
template <bool kInString>
std::string QuotedKey(std::string_view name);

/// The quoted keys of the record's fields, made once: a long career writes millions of keys.
template <bool kInString, typename Record>
const auto& QuotedKeysOf() {
    static const auto keys = [] {
        std::array<std::string, boost::mp11::mp_size<FieldsOf<Record>>::value> quoted;
        std::size_t next = 0;
        boost::mp11::mp_for_each<FieldsOf<Record>>(
            [&](auto field) { quoted[next++] = QuotedKey<kInString>(field.name); });
        return quoted;
    }();
    return keys;
}

void WriteLongText(std::string& out, const LongText& value, const TextSink& sink);
/// Empties `out` into the sink, if there is one and enough has gathered.
void Drain(std::string& out, const TextSink& sink);

/// `kInString` writes the text as it would stand escaped in a string, without its quotes.
template <bool kInString, typename T>
void Write(std::string& out, const T& value, const TextSink& sink) {
    if constexpr (std::is_enum_v<T>) {
        WriteScalar(out, static_cast<int>(value));
    } else if constexpr (std::same_as<T, LongText>) {
        static_assert(!kInString, "a long text is written only at the top");
        WriteLongText(out, value, sink);
    } else if constexpr (std::same_as<T, std::string>) {
        WriteString<kInString>(out, value);
    } else if constexpr (kIsNullable<T>) {
        value ? detail::Write<kInString>(out, *value, sink) : void(out += "null");
    } else if constexpr (kIsList<T>) {
        out += '[';
        for (const auto& item : value) {
            if (out.back() != '[') out += ',';
            Drain(out, sink);
            detail::Write<kInString>(out, item, sink);
        }
        out += ']';
    } else if constexpr (kIsRecord<T>) {
        out += '{';
        const auto& keys = QuotedKeysOf<kInString, T>();
        std::size_t index = 0;
        boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
            if (index > 0) out += ',';
            out += keys[index++];
            detail::Write<kInString>(out, value.*field.pointer, sink);
        });
        out += '}';
    } else {
        WriteScalar(out, value);
    }
}

}  // namespace detail

/// Compact, fields in declared order, Korean unescaped, floats in their shortest exact form.
template <typename Record>
std::string Write(const Record& record) {
    std::string out;
    detail::Write<false>(out, record, {});
    return out;
}

/// The same text, piece by piece.
template <typename Record>
void Write(const Record& record, const TextSink& sink) {
    std::string out;
    detail::Write<false>(out, record, sink);
    sink(out);
}

/// The same text as it stands escaped in a JSON string, less the quotes, made in one pass: for a
/// `LongText` whose source is `escaped`.
template <typename Record>
void WriteEscaped(const Record& record, const TextSink& sink) {
    std::string out;
    detail::Write<true>(out, record, sink);
    sink(out);
}

}  // namespace Json
