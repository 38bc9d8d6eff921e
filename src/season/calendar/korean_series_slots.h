#pragma once

#include <vector>

#include "core/date_time.h"

/// A series of the Korean regular season: two or three games on consecutive days.
struct SeriesSlot {
    DateTime startDate;
    int firstGameIndex = 0;
    int length = 0;
    int round = 0;  ///< Of the round robin; it decides who meets whom.
    int cycle = 0;  ///< Round robins that series of this length have completed; it swaps the hosts.

    DateTime LastDate() const { return startDate.AddDays(length - 1); }
};

// These describe the Korean league's year, whichever league is active.
namespace SeasonSimulationStore {

/// The last Friday of March.
DateTime KoreanOpeningDay(int year);

/// From the first Friday on or after 15 July to the Wednesday after it.
DateTime KoreanAllStarBreakStart(int year);
DateTime KoreanAllStarBreakEnd(int year);

/// Lays out a year's series in date order, cut off after `gameCount` games.
std::vector<SeriesSlot> BuildRegularSeasonSeriesSlots(int year, int gameCount);

/// The year's series, built once.
const std::vector<SeriesSlot>& RegularSeasonSeriesSlots(int year);

/// The last series of the date's year that starts on or before it; null before opening day.
const SeriesSlot* LatestSeriesSlot(DateTime date);

/// Whether a series plays on the date.
bool IsRegularSeasonCalendarSlot(DateTime date);

/// The series that holds a game index, which is clamped to the season.
const SeriesSlot& RegularSeasonSeriesSlotForGameIndex(int gameIndex, int year);

}  // namespace SeasonSimulationStore
