#pragma once

#include <boost/describe.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ref.h"
#include "core/result.h"
#include "core/text_stream.h"

/// Reads and writes records by the field list of their BOOST_DESCRIBE_STRUCT. A field is a number,
/// bool, enum, text or record, or a vector, optional or `Ref` of those.
///
/// Reading is lenient about shape and strict about type: a missing key keeps its default, an
/// unknown key and a null list entry are skipped, null empties a text, list, optional or `Ref`,
/// and anything of the wrong type is a failure that names the field.
///
/// This header is heavy. Records need only <boost/describe/class.hpp>.
namespace Json {

using Value = boost::json::value;

/// Fails on bad syntax, broken UTF-8 and excessive depth.
Result<Value> Parse(std::string_view text);

/// Whether the text is an object, or the failure of `Parse`. Builds no document.
Result<bool> HoldsObject(std::string_view text);

namespace detail {

template <typename T>
inline constexpr bool kIsList = false;
template <typename T>
inline constexpr bool kIsList<std::vector<T>> = true;

template <typename T>
inline constexpr bool kIsNullable = false;
template <typename T>
inline constexpr bool kIsNullable<std::optional<T>> = true;
template <typename T>
inline constexpr bool kIsNullable<Ref<T>> = true;

/// A class that stands in for an int, and is saved as one.
template <typename T>
concept IntWrapper =
    std::is_class_v<T> && std::convertible_to<T, int> && std::is_assignable_v<T&, int>;

template <typename Record>
using FieldsOf = boost::describe::describe_members<Record, boost::describe::mod_public |
                                                               boost::describe::mod_inherited>;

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

bool ReadScalar(const Value& in, bool& value);
bool ReadScalar(const Value& in, int& value);
bool ReadScalar(const Value& in, std::int64_t& value);
bool ReadScalar(const Value& in, float& value);
bool ReadScalar(const Value& in, double& value);
bool ReadScalar(const Value& in, std::string& value);
bool ReadScalar(const Value& in, LongText& value);

/// Finds the members of an object, at no cost when they are asked for in their stored order.
class MemberFinder {
public:
    explicit MemberFinder(const boost::json::object& object) : object_(object) {}
    const Value* Find(std::string_view name);

private:
    const boost::json::object& object_;
    std::size_t next_ = 0;
};

/// Puts `name` in front of the path to a refused value. Always false.
bool Refuse(std::string& path, std::string_view name);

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
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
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

template <typename T>
bool Read(const Value& in, T& value, std::string& path) {
    if constexpr (std::is_enum_v<T>) {
        int number = 0;
        if (!ReadScalar(in, number)) return false;
        value = static_cast<T>(number);
        return true;
    } else if constexpr (IntWrapper<T>) {
        int number = value;
        const bool read = ReadScalar(in, number);
        value = number;
        return read;
    } else if constexpr (kIsNullable<T>) {
        value = {};
        if (in.is_null()) return true;
        if constexpr (requires { value.emplace(); }) {
            value.emplace();
        } else {
            value = MakeRef<typename T::element_type>();
        }
        return detail::Read(in, *value, path);
    } else if constexpr (kIsList<T>) {
        value.clear();
        if (!in.is_array()) return in.is_null();
        value.reserve(in.get_array().size());
        for (const Value& item : in.get_array()) {
            if (!item.is_null() && !detail::Read(item, value.emplace_back(), path)) return false;
        }
        return true;
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        if (!in.is_object()) return in.is_null();
        MemberFinder members(in.get_object());
        bool good = true;
        boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
            const Value* member = good ? members.Find(field.name) : nullptr;
            if (member && !detail::Read(*member, value.*field.pointer, path)) {
                good = Refuse(path, field.name);
            }
        });
        return good;
    } else {
        return ReadScalar(in, value);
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

template <typename Record>
Result<Record> FromValue(const Value& root) {
    if (root.is_null()) return Failure{"the document is null"};
    Record record{};
    std::string path;
    if (detail::Read(root, record, path)) return record;
    return Failure{path.empty() ? "the document has the wrong type" : "wrong type at " + path};
}

template <typename Record>
Result<Record> Read(std::string_view text) {
    const Result<Value> root = Parse(text);
    if (!root) return Failure{root.Error()};
    return FromValue<Record>(*root);
}

}  // namespace Json
