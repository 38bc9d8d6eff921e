#pragma once

#include <string>
#include <vector>

#include "core/date_time.h"
#include "data/schedule/pairing.h"
#include "season/calendar/season_calendar.h"

// A game index counts within the current season. To ask about a date that may lie in another
// season, pass its `SeasonYear` or use `ScheduledPairingOnDate`.
namespace FreshLobbyRuntime {

/// All the games of one game day.
std::vector<GamePairing> ScheduledPairingsForGameIndex(
    int gameIndex, int year = SeasonSimulationStore::CurrentSeasonYear());

/// A club's game on one game day.
GamePairing ScheduledPairingForTeam(int teamId, int gameIndex,
                                    int year = SeasonSimulationStore::CurrentSeasonYear());

/// A club's game on a date, or on the last game day before it.
GamePairing ScheduledPairingOnDate(int teamId, DateTime date);

int ScheduledOpponentId(int teamId, int gameIndex,
                        int year = SeasonSimulationStore::CurrentSeasonYear());
bool ScheduledHome(int teamId, int gameIndex,
                   int year = SeasonSimulationStore::CurrentSeasonYear());
int ScheduledOpponentForCurrentDate(int teamId);
bool ScheduledHomeForCurrentDate(int teamId);

/// The `count`th regular-season game date after `from`; with a count of 0, the first on or after
/// it. Before opening day the count starts from opening day.
DateTime ScheduleGameDate(DateTime from, int count);

/// Where a club's game stands in its series, as in "3연전 2차전".
std::string RegularSeasonSeriesLabel(int teamId, int gameIndex,
                                     int year = SeasonSimulationStore::CurrentSeasonYear());

/// One line on a club's game: opponent, series label, home or away, stadium.
std::string RegularSeasonSeriesBrief(int teamId, int gameIndex,
                                     int year = SeasonSimulationStore::CurrentSeasonYear());

}  // namespace FreshLobbyRuntime
