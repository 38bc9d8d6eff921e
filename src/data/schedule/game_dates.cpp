/*
 * Lays out game days in ascending order, either by filtering the calendar day by day or by spacing
 * a fixed count across a span.
 */
#include "data/schedule/game_dates.h"

#include "core/lists.h"
#include "core/numbers.h"

#include <algorithm>

using std::chrono::days;

std::vector<CalendarDay> WeeklyDates(CalendarDay opening, int count,
                                     const std::function<bool(CalendarDay)>& isGameDay,
                                     const std::vector<BreakWindow>& breaks) {
    // Without this limit, a filter that accepts no day would keep the loop running.
    constexpr days kLongestSeason{500};
    std::vector<CalendarDay> dates;
    for (CalendarDay day = opening; std::ssize(dates) < count && day < opening + kLongestSeason;
         day += days{1}) {
        const bool onBreak =
            Any(breaks, [day](const BreakWindow& window) { return window.Contains(day); });
        if (!onBreak && isGameDay(day)) {
            dates.push_back(day);
        }
    }
    return dates;
}

std::vector<CalendarDay> SpreadDates(CalendarDay opening, CalendarDay ending, int count) {
    // At least one day per game: 5 games in a 2-day span get offsets 0 to 4, running past the
    // ending.
    const int span = std::max(static_cast<int>((ending - opening).count()), count - 1);
    std::vector<CalendarDay> dates;
    for (int index = 0; index < count; ++index) {
        // For 4 games over 9 days the offsets are 0, 3, 6 and 9.
        const int offset =
            count == 1
                ? 0
                : RoundToInt(static_cast<float>(index * span) / static_cast<float>(count - 1));
        const CalendarDay day = opening + days{offset};
        dates.push_back(dates.empty() ? day : std::max(day, dates.back() + days{1}));
    }
    return dates;
}
