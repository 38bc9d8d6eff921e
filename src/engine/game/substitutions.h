#pragma once

#include "core/ref.h"
#include "data/records/player_data.h"
#include "engine/game/bench.h"
#include "engine/game/game_state.h"

// Every change to a nine during a simulated game. A substitute keeps his own `position`.
namespace SeasonSimulationStore {

/// The club's uninjured batters, of any roster level, who are not in the lineup.
RefList<PlayerData> ReserveBatters(int teamId, const RefList<PlayerData>& lineup);
/// The same as the bench that a game starts with.
Bench GameBench(int teamId, const RefList<PlayerData>& lineup);
/// Who bats in the slot now: late in a close game, perhaps a clearly better bat from the bench.
PlayerRef MaybeUsePinchHitter(HalfInning& half, int slot);
/// Late in a close game, sends a much faster runner in for the batter who has just reached base.
void MaybeUsePinchRunner(HalfInning& half, const PlayerData& recentBatter);
/// From the eighth inning, replaces the weakest glove of a batting side that leads.
void MaybeApplyDefensiveSubstitutions(HalfInning& half);
/// Rolls injuries for the batter and the pitcher. Whoever cannot be replaced plays on.
void MaybeHandleBackgroundInjuries(HalfInning& half, const PlayerRef& batter);

}  // namespace SeasonSimulationStore
