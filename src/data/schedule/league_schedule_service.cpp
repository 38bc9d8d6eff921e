/*
 * Answers questions about dates and pairings for whichever league is active in the catalog. Dates
 * go through a calendar that is built from the league's rule on first request and then kept, while
 * pairings are asked of the rule each time. Both use the same zero-based game index, which ties a
 * date to its match.
 */
#include "data/schedule/league_schedule_service.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "core/lists.h"
#include "core/numbers.h"
#include "data/league_catalog.h"
#include "data/schedule/league_rules.h"

namespace LeagueScheduleService {
namespace {

/// By league and season year.
std::map<std::pair<const LeagueDefinition*, int>, Calendar> calendars;

const std::vector<std::unique_ptr<ILeagueScheduleRule>>& Rules() {
    static const auto rules = MakeLeagueScheduleRules();
    return rules;
}

ILeagueScheduleRule& ActiveRule() {
    const std::string& leagueId = LeagueSetupCatalog::ActiveLeague().leagueId;
    for (const auto& rule : Rules()) {
        if (rule->LeagueId() == leagueId) return *rule;
    }
    throw std::logic_error(fmt::format("No schedule rule is registered for {}.", leagueId));
}

DateTime ToDateTime(CalendarDay day) {
    // `sys_days` counts from January 1, 1970, hence the base date.
    return DateTime(1970, 1, 1).AddDays(static_cast<int>(day.time_since_epoch().count()));
}

}  // namespace

// Ends the life of every reference that `GetCalendar` has handed out.
void ClearCache() {
    calendars.clear();
    for (const auto& rule : Rules()) rule->ClearCache();
}

DateTime OpeningDay(int year) {
    return ToDateTime(ActiveRule().OpeningDay(year));
}

int SeasonStartYear(DateTime date) {
    const int year = date.Year();
    // A winter season runs past New Year: with an opening on October 15, January 10, 2027 still
    // belongs to 2026.
    return LeagueSetupCatalog::ActiveLeague().winterLeague && date < OpeningDay(year) ? year - 1
                                                                                      : year;
}

const Calendar& GetCalendar(int year) {
    // The league is part of the key, so switching leagues needs no clearing.
    const std::pair key(&LeagueSetupCatalog::ActiveLeague(), year);
    auto calendar = calendars.find(key);
    if (calendar == calendars.end()) {
        calendar =
            calendars.emplace(key, Calendar{Map(ActiveRule().GameDates(year), ToDateTime)}).first;
    }
    return calendar->second;
}

DateTime RegularSeasonEndDate(int year) {
    return GetCalendar(year).gameDates.back();
}

bool IsGameDate(DateTime date) {
    // The time of day is cut off, as the search needs an exact match.
    return std::ranges::binary_search(GetCalendar(SeasonStartYear(date)).gameDates, date.Date());
}

int GameIndexForDate(DateTime date) {
    const std::vector<DateTime>& dates = GetCalendar(SeasonStartYear(date)).gameDates;
    // Counts the game dates up to and including this one. Between games the index stays at the
    // latest game, and before the opening it is 0.
    const auto datesSoFar = static_cast<int>(std::ranges::upper_bound(dates, date) - dates.begin());
    return std::max(0, datesSoFar - 1);
}

DateTime DateForGameIndex(int year, int gameIndex) {
    const std::vector<DateTime>& dates = GetCalendar(year).gameDates;
    // An index outside the season gives the first or last game date.
    return dates[Clamp(gameIndex, 0, Count(dates) - 1)];
}

GamePairing GetPairing(int seasonYear, int teamId, int gameIndex) {
    return ActiveRule().GetPairing(seasonYear, teamId, gameIndex);
}

int Opponent(int seasonYear, int teamId, int gameIndex) {
    return GetPairing(seasonYear, teamId, gameIndex).OpponentOf(teamId);
}

bool IsHome(int seasonYear, int teamId, int gameIndex) {
    return GetPairing(seasonYear, teamId, gameIndex).homeTeamId == teamId;
}

}  // namespace LeagueScheduleService
