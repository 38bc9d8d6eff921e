#pragma once

#include <array>
#include <boost/describe.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ref.h"
#include "core/result.h"
#include "core/text_stream.h"

/// Fills records from JSON by the field list of their BOOST_DESCRIBE_STRUCT, as the parser meets
/// each value: no document is built, so a text far larger than memory could hold twice reads in
/// pieces. A field is a number, bool, enum, text or record, or a vector, optional or `Ref` of
/// those.
///
/// Reading is lenient about shape and strict about type: a missing key keeps its default, an
/// unknown key and a null list entry are skipped, null empties a text, list, optional or `Ref`,
/// and anything of the wrong type is a failure that names the field. A syntax fault anywhere in the
/// text is reported before a value of the wrong type.
namespace Json {

using Value = boost::json::value;

/// Leaves each record as it was read. A reading may be given another policy instead, whose
/// `Settle(record)` sees each record that stands on its own, whatever its type, once the last of
/// its keys has been read and while it is still fresh in memory: before any record around it is
/// done, and before the list that it is in has moved into place. The document, a list's item and
/// what an optional or `Ref` holds stand on their own; a record that is a field of another is
/// settled with that one, whether or not the text held it.
struct AsRead {
    template <typename Record>
    static void Settle(Record&) {}
};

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

template <typename T>
inline constexpr bool kIsRecord = boost::describe::has_describe_members<T>::value;

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
std::string_view WithoutByteOrderMark(std::string_view text);

/// A bool, a number or null, as the parser meets it: a save holds millions, each read once.
struct Scalar {
    enum class Kind : std::uint8_t { Null, Bool, Int64, Uint64, Double };

    Scalar() = default;
    explicit Scalar(bool value) : kind(Kind::Bool), boolean(value) {}
    explicit Scalar(std::int64_t value) : kind(Kind::Int64), int64(value) {}
    explicit Scalar(std::uint64_t value) : kind(Kind::Uint64), uint64(value) {}
    explicit Scalar(double value) : kind(Kind::Double), real(value) {}

    bool IsNull() const { return kind == Kind::Null; }
    /// The same as a JSON value.
    Value AsValue() const;

    Kind kind = Kind::Null;
    union {
        std::int64_t int64 = 0;
        std::uint64_t uint64;
        double real;
        bool boolean;
    };
};

bool ReadScalar(const Scalar& in, bool& value);
/// Any number that fits an int. Most of a save's values are ints, so this is first seen to here.
bool ReadOtherNumber(const Scalar& in, int& value);
inline bool ReadScalar(const Scalar& in, int& value) {
    if (in.kind != Scalar::Kind::Int64) return ReadOtherNumber(in, value);
    if (!std::in_range<int>(in.int64)) return false;
    value = static_cast<int>(in.int64);
    return true;
}
bool ReadScalar(const Scalar& in, std::int64_t& value);
bool ReadScalar(const Scalar& in, float& value);
bool ReadScalar(const Scalar& in, double& value);
bool ReadScalar(const Scalar& in, std::string& value);
bool ReadScalar(const Scalar& in, LongText& value);

/// The parser's side of a read.
class Reading;
struct ReaderState;

/// Where the pieces of a text value go: into a string, or to a sink.
struct TextDestination {
    std::string* text = nullptr;
    const TextSink* sink = nullptr;
};

/// What a value of one type does with each kind of JSON value meant for it. Each returns false
/// for a kind that the type cannot hold.
struct TypeOps {
    /// A bool, a number or null.
    bool (*scalar)(void* target, const Scalar& in);
    /// The start of a text, whose pieces then go where `destination` says.
    bool (*text)(void* target, TextDestination& destination);
    /// The start of an array or object, whose contents then go to the target.
    bool (*array)(void* target, Reading& reading);
    bool (*object)(void* target, Reading& reading);
};

struct FieldOps {
    std::string_view name;
    void* (*locate)(void* record);
    const TypeOps* ops;
};

struct FieldTable {
    const FieldOps* fields;
    std::size_t count;
    /// What the reading's policy does with such a record once it has been read, if anything.
    void (*settle)(void* record);
};

/// A list's items are gathered in a list of the reading's, which keeps its room for the next list
/// of that type, and then move into place all at once: a list that grew an item at a time would
/// take a block of memory for each doubling, and keep up to twice the room that it needs.
struct ListOps {
    /// An empty list to gather items in, and the end of it.
    void* (*make)();
    void (*discard)(void* list);
    /// Appends an item and returns it.
    void* (*add)(void* list);
    /// Moves the gathered items into the list, which is empty, and leaves none gathered.
    void (*place)(void* gathered, void* list);
    const TypeOps& (*item)();
};

void BeginRecord(Reading& reading, void* record, const FieldTable& fields);
void BeginList(Reading& reading, void* list, const ListOps& items);

// Each of these is made for a type and the reading's policy, `Policy`.

template <typename T, typename Policy>
const TypeOps& OpsOf();

/// Fills an empty optional or `Ref`, and returns what is inside it with the operations for that.
template <typename T, typename Policy>
std::pair<void*, const TypeOps*> Filled(T& value) {
    if constexpr (requires { value.emplace(); }) {
        value.emplace();
    } else {
        value = MakeRef<typename T::element_type>();
    }
    return {&*value, &OpsOf<std::remove_cvref_t<decltype(*value)>, Policy>()};
}

template <typename T, typename Policy>
bool TakeScalar(void* target, const Scalar& in) {
    T& value = *static_cast<T*>(target);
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
        if (in.IsNull()) return true;
        const auto [inner, ops] = Filled<T, Policy>(value);
        return ops->scalar(inner, in);
    } else if constexpr (kIsList<T>) {
        value.clear();
        return in.IsNull();
    } else if constexpr (kIsRecord<T>) {
        return in.IsNull();
    } else {
        return ReadScalar(in, value);
    }
}

template <typename T, typename Policy>
bool TakeText(void* target, TextDestination& destination) {
    T& value = *static_cast<T*>(target);
    if constexpr (std::same_as<T, std::string>) {
        value.clear();
        destination = {.text = &value};
        return true;
    } else if constexpr (std::same_as<T, LongText>) {
        value.text.clear();
        destination = value.sink ? TextDestination{.sink = &value.sink}
                                 : TextDestination{.text = &value.text};
        return true;
    } else if constexpr (kIsNullable<T>) {
        const auto [inner, ops] = Filled<T, Policy>(value);
        return ops->text(inner, destination);
    } else {
        return false;
    }
}

template <typename List>
void PlaceGathered(void* gathered, void* list) {
    List& from = *static_cast<List*>(gathered);
    List& to = *static_cast<List*>(list);
    // A long list takes the room that it was gathered in, which is then made anew for the next: a
    // copy would cost more than the room spared.
    constexpr std::size_t kLargestKeptBytes = 1 << 14;
    if (from.capacity() * sizeof(typename List::value_type) > kLargestKeptBytes) {
        to = std::exchange(from, {});
        return;
    }
    if (from.empty()) return;
    to.reserve(from.size());
    std::move(from.begin(), from.end(), std::back_inserter(to));
    from.clear();
}

template <typename T, typename Policy>
bool TakeArray(void* target, Reading& reading) {
    T& value = *static_cast<T*>(target);
    if constexpr (kIsNullable<T>) {
        const auto [inner, ops] = Filled<T, Policy>(value);
        return ops->array(inner, reading);
    } else if constexpr (kIsList<T>) {
        static constexpr ListOps kItems{
            []() -> void* { return new T(); }, [](void* list) { delete static_cast<T*>(list); },
            [](void* list) -> void* { return &static_cast<T*>(list)->emplace_back(); },
            &PlaceGathered<T>, &OpsOf<typename T::value_type, Policy>};
        value.clear();
        BeginList(reading, &value, kItems);
        return true;
    } else {
        return false;
    }
}

template <typename Record, typename Field>
void* Locate(void* record) {
    return &(static_cast<Record*>(record)->*Field::pointer);
}

template <typename Record, typename Policy>
void Settle(void* record) {
    Policy::Settle(*static_cast<Record*>(record));
}

template <typename T, typename Policy>
const TypeOps& HeldWholeOpsOf();

/// The fields of a record, and what the policy does once it is read: nothing for a record that
/// another holds whole, which is settled with that one.
template <typename Record, typename Policy, bool kSettled = true>
const FieldTable& FieldTableOf() {
    using Fields = FieldsOf<Record>;
    static const auto fields = [] {
        std::array<FieldOps, boost::mp11::mp_size<Fields>::value> table{};
        std::size_t next = 0;
        boost::mp11::mp_for_each<Fields>([&](auto field) {
            using Field = decltype(field);
            using Member = std::remove_cvref_t<decltype(std::declval<Record&>().*Field::pointer)>;
            const TypeOps* ops = &OpsOf<Member, Policy>();
            if constexpr (kIsRecord<Member> && !IntWrapper<Member> &&
                          !std::is_same_v<Policy, AsRead>) {
                ops = &HeldWholeOpsOf<Member, Policy>();
            }
            table[next++] = {Field::name, &Locate<Record, Field>, ops};
        });
        return table;
    }();
    static const FieldTable table{
        fields.data(), fields.size(),
        kSettled && !std::is_same_v<Policy, AsRead> ? &Settle<Record, Policy> : nullptr};
    return table;
}

template <typename T, typename Policy>
bool TakeObject(void* target, Reading& reading) {
    T& value = *static_cast<T*>(target);
    if constexpr (kIsNullable<T>) {
        const auto [inner, ops] = Filled<T, Policy>(value);
        return ops->object(inner, reading);
    } else if constexpr (kIsRecord<T> && !IntWrapper<T>) {
        BeginRecord(reading, &value, FieldTableOf<T, Policy>());
        return true;
    } else {
        return false;
    }
}

template <typename T, typename Policy>
const TypeOps& OpsOf() {
    static constexpr TypeOps kOps{&TakeScalar<T, Policy>, &TakeText<T, Policy>,
                                  &TakeArray<T, Policy>, &TakeObject<T, Policy>};
    return kOps;
}

template <typename T, typename Policy>
bool TakeHeldWhole(void* target, Reading& reading) {
    BeginRecord(reading, target, FieldTableOf<T, Policy, false>());
    return true;
}

/// For a record that is a field of another.
template <typename T, typename Policy>
const TypeOps& HeldWholeOpsOf() {
    static constexpr TypeOps kOps{&TakeScalar<T, Policy>, &TakeText<T, Policy>,
                                  &TakeArray<T, Policy>, &TakeHeldWhole<T, Policy>};
    return kOps;
}

}  // namespace detail

/// Fills a record from a JSON text that may come in pieces, by the rules above, and hands each
/// record read to the policy, as `AsRead` describes.
class RecordReader {
public:
    template <typename Record, typename Policy = AsRead>
    explicit RecordReader(Record& record, Policy = {})
        : RecordReader(&record, detail::OpsOf<Record, Policy>()) {}
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    /// Takes the next piece of the text. Pieces may end anywhere, even inside a character.
    void Write(std::string_view piece);
    /// After `Finish`, the first character of the text other than white space, or 0 for a blank
    /// text.
    char First() const;
    /// Ends the text, and tells whether its syntax is sound.
    Result<> Finish();
    /// After `Finish`, whether every value fitted where it went: the first that did not, or a null
    /// document.
    Result<> Fitted() const;

private:
    RecordReader(void* record, const detail::TypeOps& ops);

    std::unique_ptr<detail::ReaderState> state_;
};

inline constexpr std::string_view kNullDocument = "the document is null";

/// A record with no fields, for a text that is only checked and kept nowhere.
struct NoRecord {};
BOOST_DESCRIBE_STRUCT(NoRecord, (), ())

template <typename Record>
Result<Record> Read(std::string_view text) {
    Record record{};
    RecordReader reader(record);
    reader.Write(text);
    Result<> read = reader.Finish();
    if (read) read = reader.Fitted();
    if (!read) return Failure{read.Error()};
    return record;
}

}  // namespace Json
