#pragma once

#include <string>
#include <string_view>

#include "core/date_time.h"
#include "core/ref.h"
#include "season/records/game_records.h"

namespace SeasonSimulationStore {

/// What identifies a played game, as in "20260327-1-10".
std::string GameKey(std::string_view dateKey, int homeTeamId, int awayTeamId);

/// Whether that game is recorded, with exactly these hosts and visitors.
bool HasPlayedGame(int homeTeamId, int awayTeamId, DateTime date);

/// The result of exactly that game, or null.
Ref<GameResultRecord> GetGameResult(int homeTeamId, int awayTeamId, DateTime date);

/// A day's results in the order they were recorded.
RefList<GameResultRecord> GameResultsForDate(DateTime date);

/// A club's recorded games of a season year, postseason included, oldest first.
RefList<GameResultRecord> TeamGameResultsForSeason(int teamId, int year);

/// The games between two clubs in a season year, oldest first.
RefList<GameResultRecord> MatchupResultsForSeason(int firstTeamId, int secondTeamId, int year);

/// How many of a club's games are recorded, postseason included.
int RecordedGameCount(int teamId);

}  // namespace SeasonSimulationStore
