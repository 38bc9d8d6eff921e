#pragma once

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
void WriteScalar(std::string& out, const std::string& value);
/// Writes `"name":`, after a comma unless the object has just been opened.
void WriteKey(std::string& out, std::string_view name);

void WriteLongText(std::string& out, const LongText& value, const TextSink& sink);
/// Empties `out` into the sink, if there is one and enough has gathered.
void Drain(std::string& out, const TextSink& sink);

template <typename T>
void Write(std::string& out, const T& value, const TextSink& sink) {
    if constexpr (std::is_enum_v<T>) {
        WriteScalar(out, static_cast<int>(value));
    } else if constexpr (std::same_as<T, LongText>) {
        WriteLongText(out, value, sink);
    } else if constexpr (kIsNullable<T>) {
        value ? detail::Write(out, *value, sink) : void(out += "null");
    } else if constexpr (kIsList<T>) {
        out += '[';
        for (const auto& item : value) {
            if (out.back() != '[') out += ',';
            Drain(out, sink);
            detail::Write(out, item, sink);
        }
        out += ']';
    } else if constexpr (kIsRecord<T>) {
        out += '{';
        boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
            WriteKey(out, field.name);
            detail::Write(out, value.*field.pointer, sink);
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
    detail::Write(out, record, {});
    return out;
}

/// The same text, piece by piece.
template <typename Record>
void Write(const Record& record, const TextSink& sink) {
    std::string out;
    detail::Write(out, record, sink);
    sink(out);
}

}  // namespace Json
