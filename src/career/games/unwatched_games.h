#pragma once

namespace SeasonSimulationStore {

/// Plays and records today's game between the two clubs, unless it is recorded already or the user
/// cannot field nine batters.
void SimulateAndRecordGame(int homeTeamId, int awayTeamId);

/// On a regular-season game date, plays every game but the one between these two clubs.
void SimulateOtherTeamsForCurrentDate(int selectedTeamId, int selectedOpponentId);

}  // namespace SeasonSimulationStore
