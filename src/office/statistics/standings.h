#pragma once

#include <string>
#include <vector>

#include "core/ref.h"
#include "season/records/game_records.h"
#include "season/records/season_records.h"

enum class GameOutcome { Win, Loss, Draw };

// The league table as the lobby shows it. Its rows stand in the order that seeds the postseason,
// by wins over wins and losses with draws left out, and its win-rate column writes that same
// percentage (`SeasonSimulationStore::WinPctText`), so that a row never reads higher
// than the one above it and clubs share a rank only when they read the same.
namespace FreshLobbyRuntime {

/// Whether the two stand level on the percentage that orders the table.
bool HasExactlySameWinRate(const TeamSeasonRecord& first, const TeamSeasonRecord& second);

/// The season's clubs in the order that also gives the postseason's seeds.
RefList<TeamSeasonRecord> RankedTeamRecords();
/// One number for each row; clubs with the same rate share theirs, as in 1, 2, 2, 4.
std::vector<int> TeamRankNumbers(const RefList<TeamSeasonRecord>& ranked);
/// "3.5", and "-" for the leader himself.
std::string TeamGamesBackText(const TeamSeasonRecord& leader, const TeamSeasonRecord& record);

GameOutcome TeamGameOutcome(const GameResultRecord& result, int teamId);
/// "승", "패" or "무".
std::string GameOutcomeText(GameOutcome outcome);
/// "6승-1무-3패" and "3승", postseason included; "-" before the club's first game.
std::string TeamLastTenText(int teamId);
std::string TeamStreakText(int teamId);

}  // namespace FreshLobbyRuntime
