#pragma once

#include <string>
#include <string_view>

#include "core/date_time.h"

namespace SeasonSimulationStore {

inline constexpr int kDayStartHour = 8;
inline constexpr int kPreGameHour = 9;
inline constexpr int kDraftPendingNewsHour = 15;
inline constexpr int kGameHour = 18;
inline constexpr int kAfterGameHour = 22;

/// The year of every career's first season.
inline constexpr int kFirstSeasonYear = 2026;

/// The day on which every career starts: 20 March 2026.
DateTime SaveBaseDate();

/// The clock's day and time of day.
DateTime CurrentDate();

/// The clock's day at midnight.
DateTime Today();

/// Today's date key. The text is made once a day and changes with the clock: copy it to keep it.
const std::string& TodayKey();

/// Tomorrow's date key, made once a day as today's is.
const std::string& TomorrowKey();

/// Moves the clock, but never before the base date. The caller saves.
void SetCurrentDate(DateTime moment);

/// Keeps the day, sets the time of day and saves.
void SetCurrentTime(int hour, int minute);

/// Moves on to that hour of today, unless the clock is past it.
void AdvanceClockTo(int hour);

/// Days from today to the key's date; 0 for a past date or a bad key.
int DaysUntil(std::string_view dateKey);

}  // namespace SeasonSimulationStore
