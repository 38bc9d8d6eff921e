#pragma once

#include <chrono>
#include <functional>
#include <vector>

/// Schedules are laid out in whole days, with the standard calendar's weekday arithmetic.
using CalendarDay = std::chrono::sys_days;

/// Days without games, both ends included.
struct BreakWindow {
    CalendarDay first;
    CalendarDay last;

    bool Contains(CalendarDay day) const { return first <= day && day <= last; }
};

/// The first `count` game days from the opening on, or as many as there are within 500 days.
std::vector<CalendarDay> WeeklyDates(CalendarDay opening, int count,
                                     const std::function<bool(CalendarDay)>& isGameDay,
                                     const std::vector<BreakWindow>& breaks = {});

/// `count` different days spread evenly from the opening to the ending, or beyond it if they must.
std::vector<CalendarDay> SpreadDates(CalendarDay opening, CalendarDay ending, int count);
