#include "career/day/day_cycle.h"

#include <algorithm>

#include "career/coaches/coach_market_day.h"
#include "career/draft/draft_day.h"
#include "career/draft/prospects/prospect_pool.h"
#include "career/finance/finance_cycle.h"
#include "career/market/free_agency.h"
#include "career/rollover/retirement.h"
#include "career/rollover/roster_upkeep.h"
#include "career/rollover/season_rollover.h"
#include "career/training/daily_training.h"
#include "core/lists.h"
#include "data/league_catalog.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/postseason.h"
#include "season/competition/team_records.h"
#include "season/health/availability.h"
#include "season/health/pitcher_workload.h"
#include "season/league.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

bool IsInWindow(DateTime date, DateTime previous, DateTime current) {
    return previous.Date() < date.Date() && date.Date() <= current.Date();
}

/// Whether a yearly step's day has come, or has gone by without the step being done.
bool IsDue(DateTime date, bool done, DateTime previous, DateTime current) {
    return done ? IsInWindow(date, previous, current) : date.Date() <= current.Date();
}

/// The earliest season that may still have something to do in the window. A winter league's began
/// the year before, but no career reaches back beyond its first season.
int FirstSeasonOfWindow(DateTime previous, DateTime current) {
    const int overhang = LeagueSetupCatalog::ActiveLeague().winterLeague ? 1 : 0;
    return std::max(kFirstSeasonYear, std::min(previous, current).Year() - overhang);
}

int LastSeasonOfWindow(DateTime previous, DateTime current) {
    return std::max(previous, current).Year();
}

/// A season waits for its champion, but only until the next season takes over the calendar.
bool IsReadyToClose(int year, DateTime today) {
    return year < SeasonYear(today) ||
           (AllTeamsRegularSeasonComplete() && KoreanSeriesChampionDecided());
}

}  // namespace

void AdvanceOneCalendarDay() {
    JumpCalendarTo(Today().AddDays(1));
}

void JumpCalendarTo(DateTime day) {
    const DateTime previous = Today();
    SetCurrentDate(day.At(kDayStartHour));
    const DateTime current = Today();

    NormalizeLeagueTeamRecords();
    ProcessDraftLifecycleBetween(previous, current);
    ProcessRetirementAnnouncementBetween(previous, current);
    ProcessSeasonLifecycleBetween(previous, current);
    ProcessFinanceCycleBetween(previous, current);
    ProcessCoachMarketBetween(previous, current);
    // Whoever joined a club today by a road that gave him no number, or was stored without one,
    // has one by the end of the day.
    NumberEveryClubsNewcomers();

    // Whoever is fit again today also trains today, and the medical count sees what that did to
    // him.
    ClearExpiredPlayerLocks();
    ClearExpiredInjuries();
    RecoverPitchers();
    ProcessDailyTrainingForAllTeams();
    Save();
}

void AdvanceGameDay() {
    for (int days = DaysBetween(Today(), NextGameDayTarget()); days > 0; --days) {
        AdvanceOneCalendarDay();
    }
}

void ProcessDraftLifecycleBetween(DateTime previous, DateTime current) {
    const int lastYear = LastSeasonOfWindow(previous, current);
    for (int year = FirstSeasonOfWindow(previous, current); year <= lastYear; ++year) {
        const DateTime poolDate = DraftPoolDate(year);
        const DateTime draftDate = DraftDate(year);
        const bool published = Contains(State().processedDraftPoolYears, year);
        const bool drafted = Contains(State().completedDraftYears, year);
        const bool draftDue = IsDue(draftDate, drafted, previous, current);
        if (draftDue || IsDue(poolDate, published, previous, current)) {
            GenerateDraftPool(year, poolDate);
        }
        if (draftDue) ExecuteDraft(year, draftDate);
    }
}

void ProcessRetirementAnnouncementBetween(DateTime previous, DateTime current) {
    for (int year = previous.Year(); year <= current.Year(); ++year) {
        const DateTime date(year, 7, 20);
        if (IsInWindow(date, previous, current)) ProcessRetirementAnnouncements(year, date);
    }
}

void ProcessSeasonLifecycleBetween(DateTime previous, DateTime current) {
    const int lastYear = LastSeasonOfWindow(previous, current);
    for (int year = FirstSeasonOfWindow(previous, current); year <= lastYear; ++year) {
        if (Contains(State().processedSeasonLifecycleYears, year)) continue;
        const DateTime lastDay = SeasonEndDate(year).Date();
        if (current.Date() > lastDay && IsReadyToClose(year, current)) {
            ProcessSeasonEndLifecycle(year, lastDay);
        }
    }
    if (previous.Year() != current.Year()) ResetSeasonAtCalendarYearBoundary(previous.Year());
    ProcessFreeAgencyMarketBetween(previous, current);
    EnsureAiFirstTeamRosters();
}

}  // namespace SeasonSimulationStore
