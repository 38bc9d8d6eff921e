#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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

/// The text that a write makes. It checks only whether it has room for each piece, because a long
/// career writes millions of short ones.
class Output {
public:
    Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void Append(std::string_view piece) {
        if (piece.size() > Room()) Grow(piece.size());
        std::memcpy(end_, piece.data(), piece.size());
        end_ += piece.size();
    }
    void Append(char character) {
        if (end_ == limit_) Grow(1);
        *end_++ = character;
    }
    /// The same for a short piece whose storage holds `kShortRoom` bytes, copied whole as one move.
    static constexpr std::size_t kShortRoom = 32;
    void AppendShort(std::string_view piece) {
        if (piece.size() > kShortRoom || Room() < kShortRoom) return Append(piece);
        std::memcpy(end_, piece.data(), kShortRoom);
        end_ += piece.size();
    }
    /// Room for `size` bytes at the end, to be written straight and then taken in by `Wrote`.
    char* Reserve(std::size_t size) {
        if (size > Room()) Grow(size);
        return end_;
    }
    void Wrote(char* end) { end_ = end; }

    std::size_t Size() const { return static_cast<std::size_t>(end_ - buffer_.data()); }
    std::string_view View() const { return {buffer_.data(), Size()}; }
    void Clear() { end_ = buffer_.data(); }
    std::string Take() &&;

private:
    std::size_t Room() const { return static_cast<std::size_t>(limit_ - end_); }
    void Grow(std::size_t size);

    /// Its whole length is room; the text is what lies before `end_`.
    std::string buffer_;
    char* end_ = buffer_.data();
    char* limit_ = end_;
};

void WriteScalar(Output& out, bool value);
void WriteNumber(Output& out, int value);
inline void WriteScalar(Output& out, int value) {
    // Most of a save's numbers are counts that are still nothing, or next to it.
    if (value >= 0 && value <= 9) return out.Append(static_cast<char>('0' + value));
    WriteNumber(out, value);
}
void WriteScalar(Output& out, std::int64_t value);
void WriteScalar(Output& out, float value);
void WriteScalar(Output& out, double value);
/// A string, quoted and escaped; `kInString` escapes it once more, for a text that is itself the
/// content of a string.
template <bool kInString>
void WriteString(Output& out, const std::string& value);
/// `"name":`, as a string of that depth spells it, in storage that `Output::AppendShort` may copy.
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

void WriteLongText(Output& out, const LongText& value, const TextSink& sink);
/// Empties `out` into the sink, if there is one and enough has gathered.
void Drain(Output& out, const TextSink& sink);

/// `kInString` writes the text as it would stand escaped in a string, without its quotes.
template <bool kInString, typename T>
void Write(Output& out, const T& value, const TextSink& sink) {
    if constexpr (std::is_enum_v<T>) {
        WriteScalar(out, static_cast<int>(value));
    } else if constexpr (std::same_as<T, LongText>) {
        static_assert(!kInString, "a long text is written only at the top");
        WriteLongText(out, value, sink);
    } else if constexpr (std::same_as<T, std::string>) {
        WriteString<kInString>(out, value);
    } else if constexpr (kIsNullable<T>) {
        value ? detail::Write<kInString>(out, *value, sink) : out.Append("null");
    } else if constexpr (kIsList<T>) {
        out.Append('[');
        bool first = true;
        for (const auto& item : value) {
            if (!std::exchange(first, false)) out.Append(',');
            Drain(out, sink);
            detail::Write<kInString>(out, item, sink);
        }
        out.Append(']');
    } else if constexpr (kIsRecord<T>) {
        out.Append('{');
        const auto& keys = QuotedKeysOf<kInString, T>();
        std::size_t index = 0;
        boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
            if (index > 0) out.Append(',');
            out.AppendShort(keys[index++]);
            detail::Write<kInString>(out, value.*field.pointer, sink);
        });
        out.Append('}');
    } else {
        WriteScalar(out, value);
    }
}

}  // namespace detail

/// Compact, fields in declared order, Korean unescaped, floats in their shortest exact form.
template <typename Record>
std::string Write(const Record& record) {
    detail::Output out;
    detail::Write<false>(out, record, {});
    return std::move(out).Take();
}

/// The same text, piece by piece.
template <typename Record>
void Write(const Record& record, const TextSink& sink) {
    detail::Output out;
    detail::Write<false>(out, record, sink);
    sink(out.View());
}

/// The same text as it stands escaped in a JSON string, less the quotes, made in one pass: for a
/// `LongText` whose source is `escaped`.
template <typename Record>
void WriteEscaped(const Record& record, const TextSink& sink) {
    detail::Output out;
    detail::Write<true>(out, record, sink);
    sink(out.View());
}

}  // namespace Json
