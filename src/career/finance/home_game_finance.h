#pragma once

namespace SeasonSimulationStore {

/// Books the takings and the cost of today's game for the home club, once. The crowd comes for the
/// record that the club had before the game, so call this before the standings move.
void RecordHomeGameFinance(int homeTeamId, int awayTeamId);

}  // namespace SeasonSimulationStore
