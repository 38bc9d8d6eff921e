/*
 * Keeps the career's clock as two numbers in the saved state, days since the base date and minutes
 * since midnight, and derives dates, keys and countdowns from them. Each cached answer remembers
 * the day it was made for, so moving the clock outdates it with no call to clear it.
 */
#include "season/clock.h"

#include <algorithm>
#include <optional>
#include <string>

#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

constexpr DateTime kBaseDate(kFirstSeasonYear, 3, 20);

int WithinDay(int minutes) {
    // The top is 1439, or 23:59, so an hour of 24 cannot spill into the next day.
    return std::clamp(minutes, 0, 24 * 60 - 1);
}

}  // namespace

DateTime SaveBaseDate() {
    return kBaseDate;
}

DateTime CurrentDate() {
    return Today().AddMinutes(WithinDay(State().minuteOfDay));
}

DateTime Today() {
    return kBaseDate.AddDays(State().dayIndex);
}

const std::string& TodayKey() {
    static std::optional<int> keyedDay;
    static std::string key;
    if (keyedDay != State().dayIndex) {
        keyedDay = State().dayIndex;
        key = Today().Key();
    }
    return key;
}

const std::string& TomorrowKey() {
    static std::optional<int> keyedDay;
    static std::string key;
    if (keyedDay != State().dayIndex) {
        keyedDay = State().dayIndex;
        key = Today().AddDays(1).Key();
    }
    return key;
}

void SetCurrentDate(DateTime moment) {
    // A moment before the base date lands on day 0 but keeps its own time of day.
    State().dayIndex = std::max(0, DaysBetween(kBaseDate, moment));
    State().minuteOfDay = moment.MinuteOfDay();
}

void SetCurrentTime(int hour, int minute) {
    State().minuteOfDay = WithinDay(hour * 60 + minute);
    Save();
}

void AdvanceClockTo(int hour) {
    // Only hours are compared: asked for 18, 17:59 moves to 18:00, while 18:30 stays and nothing
    // is saved.
    if (CurrentDate().Hour() < hour) SetCurrentTime(hour, 0);
}

int DaysUntil(std::string_view dateKey) {
    // Asked each day of every resting player, whose rests mostly run to the same few dates: the
    // last answer stands while the day and the key are the same.
    static std::optional<int> answeredDay;
    static std::string answeredKey;
    static int days = 0;
    if (answeredDay != State().dayIndex || dateKey != answeredKey) {
        days = std::max(0, DaysBetween(Today(), DateTime::FromKey(dateKey)));
        answeredDay = State().dayIndex;
        answeredKey = dateKey;
    }
    return days;
}

}  // namespace SeasonSimulationStore
