#pragma once

#include "core/ref.h"
#include "data/records/player_data.h"
#include "engine/game/bench.h"
#include "engine/game/game_state.h"
#include "season/records/game_box_score.h"

// Every change to a nine during a simulated game. A substitute takes the place of the man he
// replaces: the lineup holds a copy of him whose `position` is that place, which the defence is
// rated by and the box lists.
namespace SeasonSimulationStore {

/// The club's first-team batters who are not in the lineup, as the bench that a game starts with:
/// those who cannot play today are found out when first asked for.
Bench GameBench(int teamId, const RefList<PlayerData>& lineup);
/// Who bats in the slot now: late in a close game, perhaps a clearly better bat from the bench.
PlayerRef MaybeUsePinchHitter(HalfInning& half, int slot);
/// Late in a close game, sends a much faster runner in for the batter who has just reached base.
void MaybeUsePinchRunner(HalfInning& half, const PlayerData& recentBatter);
/// From the eighth inning, replaces the weakest glove of a batting side that leads.
void MaybeApplyDefensiveSubstitutions(HalfInning& half);
/// Rolls injuries for the batter and the pitcher. Whoever cannot be replaced plays on.
void MaybeHandleBackgroundInjuries(HalfInning& half, const PlayerRef& batter);
/// Before the side takes the field: a substitute at a place that he cannot field makes way for a
/// bench player who can, or changes places with one of the nine who can field his, the designated
/// hitter first. A catcher is found this way for every half while one is left to the side, and a
/// bench player comes in for the substitute at the catcher's old place if he cannot field it.
void SettleTheField(GameBoxScore& box, GameSide& side);

}  // namespace SeasonSimulationStore
