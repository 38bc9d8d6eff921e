/*
 * Lays out a year's Korean regular season as a list of series and answers date and game-index
 * questions from it. BuildRegularSeasonSeriesSlots drives a SeriesLayout through the calendar, and
 * RegularSeasonSeriesSlots keeps the result per year. The lookups binary-search that list, which
 * works because start dates and first game indexes both rise along it.
 */
#include "season/calendar/korean_series_slots.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>
#include <utility>

#include "core/numbers.h"
#include "data/league_catalog.h"

namespace SeasonSimulationStore {
namespace {

constexpr int kStandardSeriesLength = 3;
constexpr int kShortSeriesLength = 2;
// The full counts give 36 x 3 + 18 x 2 = 144 games. Nine rounds are one round robin of ten clubs,
// so the long series make four of them and the short ones two.
constexpr int kStandardSeriesCount = 36;
constexpr int kShortSeriesCount = 18;
constexpr int kMatchupRounds = 9;

/// The date itself or the first day after it that falls on one of the weekdays.
DateTime FirstOnOrAfter(DateTime date, std::initializer_list<Weekday> weekdays) {
    // Six is the longest possible wait, so it never beats a weekday's own. From a Wednesday,
    // Tuesday is 6 days off and Friday 2, so the date moves by 2.
    int wait = 6;
    for (const Weekday weekday : weekdays) {
        wait = std::min(
            wait,
            PositiveModulo(static_cast<int>(weekday) - static_cast<int>(date.DayOfWeek()), 7));
    }
    return date.AddDays(wait);
}

DateTime NextStandardSeriesStart(DateTime date) {
    return FirstOnOrAfter(date, {Weekday::Tuesday, Weekday::Friday});
}

DateTime NextShortSeriesStart(DateTime date) {
    return FirstOnOrAfter(date, {Weekday::Tuesday, Weekday::Thursday, Weekday::Saturday});
}

/// Puts series one after another. Those of three games and those of two each go through the round
/// robin by their own count.
class SeriesLayout {
public:
    explicit SeriesLayout(int gameCount) : gameCount_(gameCount) {}

    bool HasStandardSeriesLeft() const { return standardSeries_ < kStandardSeriesCount; }
    bool HasShortSeriesLeft() const { return shortSeries_ < kShortSeriesCount; }

    // Both return the day after the series.
    DateTime AddStandardSeries(DateTime start) {
        return Add(start, kStandardSeriesLength, standardSeries_++);
    }
    DateTime AddShortSeries(DateTime start) {
        return Add(start, kShortSeriesLength, shortSeries_++);
    }

    std::vector<SeriesSlot> TakeSlots() { return std::move(slots_); }

private:
    DateTime Add(DateTime start, int length, int seriesIndex) {
        // The last series is shortened when fewer games remain, and with none left no slot is
        // added. The callers' counters and the dates still move on, so the loops that lay out the
        // year end.
        const int games = std::min(length, gameCount_ - scheduledGames_);
        if (games > 0) {
            slots_.push_back({.startDate = start,
                              .firstGameIndex = scheduledGames_,
                              .length = games,
                              .round = seriesIndex % kMatchupRounds,
                              .cycle = seriesIndex / kMatchupRounds});
            scheduledGames_ += games;
        }
        return start.AddDays(length);
    }

    int gameCount_;
    int scheduledGames_ = 0;
    int standardSeries_ = 0;
    int shortSeries_ = 0;
    std::vector<SeriesSlot> slots_;
};

}  // namespace

DateTime KoreanOpeningDay(int year) {
    return FirstOnOrAfter(DateTime(year, 3, 25), {Weekday::Friday});
}

DateTime KoreanAllStarBreakStart(int year) {
    return FirstOnOrAfter(DateTime(year, 7, 15), {Weekday::Friday});
}

DateTime KoreanAllStarBreakEnd(int year) {
    return KoreanAllStarBreakStart(year).AddDays(5);
}

std::vector<SeriesSlot> BuildRegularSeasonSeriesSlots(int year, int gameCount) {
    SeriesLayout layout(gameCount);

    const DateTime breakStart = KoreanAllStarBreakStart(year);
    DateTime start = KoreanOpeningDay(year);
    // A series must be over before the break, so Tuesday to Thursday still fits ahead of its
    // Friday. 25 March and 15 July are 112 days apart, so opening day and break are 16 weeks apart
    // and 32 long series fit between them.
    while (layout.HasStandardSeriesLeft() && start.AddDays(kStandardSeriesLength) <= breakStart) {
        start = NextStandardSeriesStart(layout.AddStandardSeries(start));
    }

    // Two short series fill the rest of the week in which the break ends.
    start = layout.AddShortSeries(KoreanAllStarBreakEnd(year).AddDays(1));
    start = NextStandardSeriesStart(layout.AddShortSeries(start));

    while (layout.HasStandardSeriesLeft()) {
        start = NextStandardSeriesStart(layout.AddStandardSeries(start));
    }
    while (layout.HasShortSeriesLeft()) {
        start = layout.AddShortSeries(NextShortSeriesStart(start));
    }
    return layout.TakeSlots();
}

const std::vector<SeriesSlot>& RegularSeasonSeriesSlots(int year) {
    // A year's layout depends on nothing that a career can change, so it outlives loads.
    static std::map<int, std::vector<SeriesSlot>> regularSeasonSeriesByYear;
    // An empty entry has not been built yet. A std::map leaves its elements in place when other
    // years are added, so references and slot pointers handed out earlier stay valid.
    std::vector<SeriesSlot>& slots = regularSeasonSeriesByYear[year];
    if (slots.empty()) {
        const LeagueDefinition& league =
            LeagueSetupCatalog::FindLeague(LeagueSetupCatalog::kDefaultLeagueId);
        slots = BuildRegularSeasonSeriesSlots(year, league.regularSeasonGames);
    }
    return slots;
}

const SeriesSlot* LatestSeriesSlot(DateTime date) {
    const std::vector<SeriesSlot>& slots = RegularSeasonSeriesSlots(date.Year());
    const auto next = std::ranges::upper_bound(slots, date, {}, &SeriesSlot::startDate);
    return next == slots.begin() ? nullptr : &*std::prev(next);
}

bool IsRegularSeasonCalendarSlot(DateTime date) {
    const SeriesSlot* slot = LatestSeriesSlot(date);
    // The latest series may already be over, as on a Monday off or during the break.
    return slot && date.Date() <= slot->LastDate();
}

const SeriesSlot& RegularSeasonSeriesSlotForGameIndex(int gameIndex, int year) {
    const std::vector<SeriesSlot>& slots = RegularSeasonSeriesSlots(year);
    // Raising a negative index to 0 guarantees a slot to step back to. Index 97 falls between
    // first indexes 96 and 98 and gives the series from 96; an index past the end gives the last
    // series.
    return *std::prev(
        std::ranges::upper_bound(slots, std::max(gameIndex, 0), {}, &SeriesSlot::firstGameIndex));
}

}  // namespace SeasonSimulationStore
