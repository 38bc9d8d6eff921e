/*
 * Converts moments between ticks, calendar fields, patterned text and eight-digit date keys. Parse
 * and Format share TakeToken, which cuts a pattern into fields and literal text, so both
 * understand the same patterns. Parse gathers all fields first and checks them together before it
 * builds a moment. Results are made from ticks, which lets the time of day be carried along by
 * plain addition.
 */
#include "core/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "core/numbers.h"
#include "core/text.h"

namespace {

constexpr DateTime kUnixEpoch(1970, 1, 1);
constexpr int kFractionDigits = 7;

/// A piece of a pattern: a run of one field letter, or text to be taken as it stands.
struct Token {
    char field = 0;
    std::string_view text;
};

// Cuts the first piece off the pattern, which must not be empty. Quoted text loses its quotes:
// 'T'HH gives the text T and leaves HH. A quote that is never closed takes in the rest of the
// pattern.
Token TakeToken(std::string_view& pattern) {
    const char first = pattern.front();
    if (first == '\'') {
        const std::string_view quoted = pattern.substr(1, pattern.find('\'', 1) - 1);
        pattern.remove_prefix(std::min(quoted.size() + 2, pattern.size()));
        return {.text = quoted};
    }
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(first));
    pattern.remove_prefix(run.size());
    // A run of any other character, such as a dash or a colon, becomes literal text.
    return {.field = ContainsText("yMdHmsf", {&first, 1}) ? first : '\0', .text = run};
}

std::int64_t TicksPerFractionUnit(std::size_t digits) {
    std::int64_t ticks = 1;
    // Each digit short of seven makes a unit ten times larger: with three digits one unit is 10000
    // ticks, so 250 stands for 2500000.
    for (; digits < kFractionDigits; ++digits) ticks *= 10;
    return ticks;
}

std::int64_t FieldValue(DateTime moment, const Token& token) {
    switch (token.field) {
        case 'y':
            return token.text.size() == 2 ? moment.Year() % 100 : moment.Year();
        case 'M':
            return moment.Month();
        case 'd':
            return moment.Day();
        case 'H':
            return moment.Hour();
        case 'm':
            return moment.Minute();
        case 's':
            return moment.Ticks() / DateTime::kTicksPerSecond % 60;
        // TakeToken gives out no other field letter, so this is f. The division cuts digits off
        // and does not round.
        default:
            return moment.Ticks() % DateTime::kTicksPerSecond /
                   TicksPerFractionUnit(token.text.size());
    }
}

/// A single letter takes one or two digits, a longer run exactly as many as it has letters.
std::optional<int> TakeNumber(std::string_view& text, std::size_t letters) {
    // For one letter this allows two digits, so M reads both 3 and 12, while yyyy needs all four.
    // Digits are taken off the text even when there are too few, so a caller must give up on
    // failure.
    const std::size_t most = std::max<std::size_t>(letters, 2);
    std::size_t count = 0;
    int value = 0;
    for (; count < most && count < text.size() && text[count] >= '0' && text[count] <= '9';
         ++count) {
        value = value * 10 + (text[count] - '0');
    }
    text.remove_prefix(count);
    return count >= letters ? std::optional(value) : std::nullopt;
}

}  // namespace

bool DateTime::IsValidDate(int year, int month, int day) {
    // The month is checked before DaysInMonth is asked about it.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

int DateTime::DaysInMonth(int year, int month) {
    const auto lastDay = std::chrono::year(year) / month / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(lastDay.day()));
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return FromTicks(kUnixEpoch.ticks_ + std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

DateTime DateTime::ToLocalTime() const {
    // The ticks are taken as UTC, so converting a moment that is already local would shift it
    // twice.
    const std::time_t seconds = (ticks_ - kUnixEpoch.ticks_) / kTicksPerSecond;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return *this;
    // The offset is the one in force at that moment, daylight saving included. Adding it to the
    // ticks keeps the fraction of a second.
    return FromTicks(ticks_ + local.tm_gmtoff * kTicksPerSecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // Fields that the pattern leaves out keep these values, so a pattern with only a date gives
    // midnight.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    while (!pattern.empty()) {
        const Token token = TakeToken(pattern);
        if (!token.field) {
            if (!text.starts_with(token.text)) return std::nullopt;
            text.remove_prefix(token.text.size());
            continue;
        }
        const std::optional<int> value = TakeNumber(text, token.text.size());
        if (!value) return std::nullopt;
        switch (token.field) {
            case 'y':
                year = *value;
                break;
            case 'M':
                month = *value;
                break;
            case 'd':
                day = *value;
                break;
            case 'H':
                hour = *value;
                break;
            case 'm':
                minute = *value;
                break;
            case 's':
                second = *value;
                break;
            default:
                fraction = *value * TicksPerFractionUnit(token.text.size());
        }
    }
    // Text left over after the pattern fails the parse. No lower limits are needed for the time,
    // since TakeNumber reads no sign. The date must pass before the constructor below sees it.
    if (!text.empty() || !IsValidDate(year, month, day) || hour > 23 || minute > 59 ||
        second > 59) {
        return std::nullopt;
    }
    return FromTicks(DateTime(year, month, day, hour, minute).ticks_ + second * kTicksPerSecond +
                     fraction);
}

std::optional<DateTime> DateTime::ParseKey(std::string_view key) {
    // TakeNumber would stop after eight digits and leave the rest, so longer keys are refused
    // here.
    if (key.size() != 8) return std::nullopt;
    const std::optional<int> digits = TakeNumber(key, 8);
    if (!digits) return std::nullopt;
    // 20240305 splits into 2024, 3 and 5.
    const int year = *digits / 10000, month = *digits / 100 % 100, day = *digits % 100;
    if (!IsValidDate(year, month, day)) return std::nullopt;
    return DateTime(year, month, day);
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from zero so that division gives the year and the remainder the month. 31
    // January 2024 plus one month is 24289, thus year 2024 and month 2, and the day drops to 29.
    // The sum is made in 64 bits and saturated, so a huge count ends at Min or Max.
    const int monthNumber = SaturateToInt(Year() * 12LL + Month() - 1 + months);
    const int year = monthNumber / 12;
    if (year < 1 || year > 9999) return year < 1 ? Min() : Max();
    const int month = monthNumber % 12 + 1;
    const DateTime date(year, month, std::min(Day(), DaysInMonth(year, month)));
    return FromTicks(date.ticks_ + ticks_ % kTicksPerDay);
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const Token token = TakeToken(pattern);
        if (token.field) {
            // Pads with zeros to the length of the run but never shortens: March is 3 under M and
            // 03 under MM, and December is 12 under both.
            text += fmt::format("{:0{}}", FieldValue(*this, token), token.text.size());
        } else {
            text += token.text;
        }
    }
    return text;
}

std::string DateTime::Key() const {
    std::string key = std::to_string(Year() * 10000 + Month() * 100 + Day());
    // Early years need the padding: 5 January 33 gives 330105 and becomes 00330105. The fixed
    // width is what ParseKey asks for, and it makes keys sort as text in date order.
    return key.insert(0, 8 - key.size(), '0');
}
