#include "save/number_ranges.h"

#include <algorithm>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/json_reader.h"
#include "core/numbers.h"
#include "core/text.h"

namespace GameSaveService {
namespace {

/// Ratings and attributes are marks out of 100, but for the body's measures.
constexpr int kBestRating = 100;
constexpr int kLargestMeasure = 250;
/// Years of the calendar, and the ages of people.
constexpr int kLastYear = 9999;
constexpr int kOldestAge = 120;
/// Money is counted in millions: a league's clubs together stay clear of overflow.
constexpr int kLargestSum = 20'000'000;
/// Counts of games, plays and days: two thousand players' worth still fits.
constexpr int kLargestCount = 1'000'000;
/// The largest date-time, 9999-12-31 23:59:59.9999999, in 100-nanosecond ticks.
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;

bool EndsWith(std::string_view name, std::initializer_list<std::string_view> endings) {
    for (const std::string_view ending : endings) {
        if (name.ends_with(ending)) return true;
    }
    return false;
}

/// Ids, date keys and sequence numbers name things and are checked where they are looked up. The
/// lobby's lineup lists are lists of player ids, which grow with each draft class.
bool IsName(std::string_view field) {
    return EndsWith(field, {"id", "Id", "Ids", "_id", "Key", "key", "Sequence"}) ||
           field == "dayIndex" || field == "number" || field == "battingOrder" ||
           field == "starterPitchers";
}

/// What a field's numbers may hold, worked out once from its name: a save has millions of them.
struct FieldRule {
    enum class Kind { Kept, Clamped, Restarted };
    Kind kind = Kind::Kept;
    /// Clamped into 0 to this, or restarted from nothing outside of minus this to this.
    int largest = 0;
    /// A 64-bit number that is a date-time's ticks.
    bool isTicks = false;
};

FieldRule RuleFor(std::string_view field, bool isRating) {
    using enum FieldRule::Kind;
    const bool isTicks = EndsWith(field, {"Ticks", "ticks"});
    const auto clamped = [&](int largest) { return FieldRule{Clamped, largest, isTicks}; };
    if (isRating)
        return clamped(ContainsAnyText(field, {"height", "weight"}) ? kLargestMeasure
                                                                    : kBestRating);
    if (IsName(field)) return {Kept, 0, isTicks};
    if (field == "age") return clamped(kOldestAge);
    if (EndsWith(field, {"Year", "year"})) return clamped(kLastYear);
    // Counts and sums go on growing, so one that is out of range starts again from nothing rather
    // than at the edge, which the next game would cross.
    const int largest =
        ContainsAnyText(field, {"illion", "cash", "Cash", "salary", "Salary", "budget", "Budget"})
            ? kLargestSum
            : kLargestCount;
    return {Restarted, largest, isTicks};
}

int Ranged(int value, const FieldRule& rule) {
    switch (rule.kind) {
        case FieldRule::Kind::Kept:
            return value;
        case FieldRule::Kind::Clamped:
            return Clamp(value, 0, rule.largest);
        case FieldRule::Kind::Restarted:
            return value >= -rule.largest && value <= rule.largest ? value : 0;
    }
    return value;
}

template <typename T>
constexpr bool kIsRecord = Json::detail::kIsRecord<T> && !Json::detail::IntWrapper<T>;

template <typename T>
void Walk(T& value, const FieldRule& rule);

/// Every number of the record and of the records that it holds whole, but not those of the records
/// in its lists, optionals and `Ref`s: the reader settles each of those on its own.
template <typename Record>
void WalkRecord(Record& record) {
    // Every field of a player's attributes is a rating.
    constexpr bool kRatings = std::is_same_v<Record, PlayerStats>;
    boost::mp11::mp_for_each<Json::detail::FieldsOf<Record>>([&](auto member) {
        // One for each field of each record, as the lambda is made anew for each.
        static const FieldRule rule = RuleFor(member.name, kRatings);
        Walk(record.*member.pointer, rule);
    });
}

template <typename T>
void Walk(T& value, const FieldRule& rule) {
    if constexpr (std::is_same_v<T, int>) {
        value = Ranged(value, rule);
    } else if constexpr (std::is_floating_point_v<T>) {
        // A float that becomes an int somewhere must fit one.
        if (!(value >= -kLargestCount && value <= kLargestCount)) value = 0;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        if (rule.isTicks) value = std::clamp<std::int64_t>(value, 0, kLastTick);
    } else if constexpr (Json::detail::kIsList<T>) {
        if constexpr (!kIsRecord<typename T::value_type>) {
            for (auto& item : value) Walk(item, rule);
        }
    } else if constexpr (Json::detail::kIsNullable<T>) {
        if constexpr (!kIsRecord<std::remove_cvref_t<decltype(*value)>>) {
            if (value) Walk(*value, rule);
        }
    } else if constexpr (kIsRecord<T>) {
        WalkRecord(value);
    }
}

/// Brings the numbers of each record into range as it is read, while it is fresh in memory.
struct NumbersIntoRange {
    template <typename Record>
    static void Settle(Record& record) {
        WalkRecord(record);
    }
};

}  // namespace

Json::RecordReader RangedReader(SaveEnvelope& envelope) {
    return Json::RecordReader(envelope, NumbersIntoRange{});
}

Json::RecordReader RangedReader(SeasonState& season) {
    return Json::RecordReader(season, NumbersIntoRange{});
}

}  // namespace GameSaveService
