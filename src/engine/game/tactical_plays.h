#pragma once

#include "data/records/player_data.h"
#include "engine/game/game_state.h"

// The plays around a simulated plate appearance.
namespace SeasonSimulationStore {

/// Lets the pitcher throw over to the trailing runner; true when that gets him out.
bool TryPickoffInBackground(HalfInning& half);
/// Plays a bunt if the manager wants one; true when that has ended the batter's turn.
bool TryBunt(HalfInning& half, const PlayerRef& batter);
/// Rolls whether a dangerous batter is put on late in the game.
bool ShouldIssueIntentionalWalk(const HalfInning& half, const PlayerData& batter);
/// Plays at most one steal attempt.
void TrySteal(HalfInning& half);

}  // namespace SeasonSimulationStore
