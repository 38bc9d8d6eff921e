#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment of the calendar without a time zone, as exact 100-nanosecond ticks since 0001-01-01.
/// It always lies in the years 1 to 9999: arithmetic stops at those ends.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerDay = 24 * 60 * kTicksPerMinute;

    /// The minimum date.
    constexpr DateTime() = default;

    /// A day beyond the month's end runs on into the next month; see `IsValidDate`.
    constexpr DateTime(int year, int month, int day, int hour = 0, int minute = 0)
        : ticks_(Limit(DayNumberOf(year, month, day) * kTicksPerDay +
                       (hour * 60LL + minute) * kTicksPerMinute)) {}

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return FromTicks(kLastTick); }
    static constexpr DateTime FromTicks(std::int64_t ticks) {
        DateTime moment;
        moment.ticks_ = Limit(ticks);
        return moment;
    }
    static constexpr bool IsValidTicks(std::int64_t ticks) { return ticks == Limit(ticks); }
    static bool IsValidDate(int year, int month, int day);
    static int DaysInMonth(int year, int month);

    /// The wall clock, in local time and in UTC.
    static DateTime Now();
    static DateTime UtcNow();
    /// Reads this moment as UTC.
    DateTime ToLocalTime() const;

    /// Reads a text laid out exactly by a pattern of `Format`.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
    /// Reads a "yyyyMMdd" key.
    static std::optional<DateTime> ParseKey(std::string_view key);
    /// Reads a "yyyyMMdd" key; anything else is the minimum date.
    static DateTime FromKey(std::string_view key) { return ParseKey(key).value_or(Min()); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    /// Whole days since 0001-01-01: a cheap key for a date.
    constexpr int DayNumber() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    constexpr int Year() const { return static_cast<int>(Civil().year()); }
    constexpr int Month() const { return static_cast<int>(static_cast<unsigned>(Civil().month())); }
    constexpr int Day() const { return static_cast<int>(static_cast<unsigned>(Civil().day())); }
    constexpr int DayOfYear() const { return DayNumber() - DateTime(Year(), 1, 1).DayNumber() + 1; }
    constexpr Weekday DayOfWeek() const { return static_cast<Weekday>((DayNumber() + 1) % 7); }
    constexpr int MinuteOfDay() const {
        return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerMinute);
    }
    constexpr int Hour() const { return MinuteOfDay() / 60; }
    constexpr int Minute() const { return MinuteOfDay() % 60; }

    /// The same day at midnight.
    [[nodiscard]] constexpr DateTime Date() const { return FromTicks(DayNumber() * kTicksPerDay); }
    /// The same day at another time.
    [[nodiscard]] constexpr DateTime At(int hour, int minute = 0) const {
        return Date().AddMinutes(hour * 60 + minute);
    }
    [[nodiscard]] constexpr DateTime AddDays(int days) const {
        return FromTicks(ticks_ + LimitDays(days) * kTicksPerDay);
    }
    [[nodiscard]] constexpr DateTime AddHours(int hours) const { return AddMinutes(hours * 60); }
    [[nodiscard]] constexpr DateTime AddMinutes(int minutes) const {
        return FromTicks(ticks_ + minutes * kTicksPerMinute);
    }
    /// A day that the target month lacks becomes its last day.
    [[nodiscard]] DateTime AddMonths(int months) const;
    [[nodiscard]] DateTime AddYears(int years) const { return AddMonths(years * 12); }

    /// Fills in yyyy, yy, MM, M, dd, d, HH, H, mm, ss and up to seven f (parts of a second).
    /// Anything else, and all between single quotes, is copied: "M월 d일 HH:mm".
    std::string Format(std::string_view pattern) const;
    /// "yyyyMMdd", the form of every date in saved data.
    std::string Key() const;

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int kDaysBefore1970 = 719'162;
    static constexpr int kDayCount = 3'652'059;
    static constexpr std::int64_t kLastTick = kDayCount * kTicksPerDay - 1;

    static constexpr std::int64_t Limit(std::int64_t ticks) {
        return ticks < 0 ? 0 : (ticks > kLastTick ? kLastTick : ticks);
    }
    static constexpr std::int64_t LimitDays(std::int64_t days) {
        return days < -kDayCount ? -kDayCount : (days > kDayCount ? kDayCount : days);
    }
    static constexpr std::int64_t DayNumberOf(int year, int month, int day) {
        if (year < 1 || year > 9999) return year < 1 ? -1 : kDayCount;
        const auto firstOfMonth = std::chrono::sys_days(std::chrono::year(year) / month / 1);
        return LimitDays(firstOfMonth.time_since_epoch().count() + kDaysBefore1970 + day - 1);
    }
    constexpr std::chrono::year_month_day Civil() const {
        return std::chrono::sys_days(std::chrono::days(DayNumber() - kDaysBefore1970));
    }

    std::int64_t ticks_ = 0;
};

/// Calendar days from one date to another, whatever their times of day; negative when going back.
constexpr int DaysBetween(DateTime from, DateTime to) {
    return to.DayNumber() - from.DayNumber();
}

/// Whether two day keys name the same day. Keys of different days nearly always differ in their
/// last digit, so that is looked at first: checks run per player and day ask this very often.
constexpr bool IsSameDayKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || a.back() == b.back()) && a == b;
}
