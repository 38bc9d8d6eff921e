#pragma once

#include "season/records/game_box_score.h"

namespace SeasonSimulationStore {

/// The one way a finished game enters the season; its decisions must be assigned. A postseason game
/// leaves only its result, its gate and tired arms. A pairing is recorded at most once a day.
void RecordGameBoxScore(const GameBoxScore& box);

/// Whether a game between the two clubs is recorded for today, whichever of them was at home.
bool HasPlayedMatchupToday(int firstTeamId, int secondTeamId);

}  // namespace SeasonSimulationStore
