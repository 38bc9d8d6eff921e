#pragma once

#include "core/ref.h"
#include "data/records/player_data.h"
#include "engine/game/bench.h"
#include "engine/game/game_state.h"
#include "season/records/game_box_score.h"

// Every change to a nine during a simulated game. A substitute takes the place of the man he
// replaces: the lineup holds a copy of him whose `position` is that place, which the defence is
// rated by. The box lists a pinch hitter or runner as such until he takes the field. A change is
// made only where the side can still field every place it could with men who can play them.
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
/// Before the side takes the field, if anybody has come in: every fielder is put at a place he can
/// play by the fielding rules, and a man who batted or ran for another takes the field at his
/// place, which the box adds to his "PH" or "PR".
void SettleTheField(GameBoxScore& box, GameSide& side);

}  // namespace SeasonSimulationStore
