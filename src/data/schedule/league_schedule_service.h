#pragma once

#include "core/date_time.h"
#include "data/schedule/pairing.h"

#include <vector>

/// The active league's calendar and pairings. A game index counts a season's game dates from 0;
/// every club plays once on each. A league whose schedule cannot be built throws
/// `std::logic_error`.
namespace LeagueScheduleService {

struct Calendar {
    std::vector<DateTime> gameDates;  ///< Ascending, at midnight.
};

/// Forgets every built season; references handed out before are then void.
void ClearCache();

DateTime OpeningDay(int year);

/// The year in which the date's season opened; in a winter league that may be the year before.
int SeasonStartYear(DateTime date);

const Calendar& GetCalendar(int year);
DateTime RegularSeasonEndDate(int year);
bool IsGameDate(DateTime date);

/// The index of the last game date on or before the date within its season; 0 before the first.
int GameIndexForDate(DateTime date);

/// The date of a game index, which is clamped to the season.
DateTime DateForGameIndex(int year, int gameIndex);

/// The club's game at an index of the season that opened in `seasonYear`; see `SeasonStartYear`.
GamePairing GetPairing(int seasonYear, int teamId, int gameIndex);
int Opponent(int seasonYear, int teamId, int gameIndex);
bool IsHome(int seasonYear, int teamId, int gameIndex);

}  // namespace LeagueScheduleService
