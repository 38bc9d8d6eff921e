#pragma once

#include "data/records/player_data.h"
#include "engine/game/game_state.h"
#include "season/records/game_box_score.h"

// The mound in a simulated game.
namespace SeasonSimulationStore {

/// A pitcher taking the mound, with the number of outs that he is meant to get.
PitcherRuntime NewPitcherRuntime(const PlayerRef& pitcher, bool starter);
/// Gives a pitcher the outs and runs that he already has in a resumed game.
void RestorePitcherRuntime(const GameBoxScore& box, PitcherRuntime& runtime);
/// The simulation throws no single pitches, so the count is worked out from what they led to.
int EstimatePitchCount(int outs, const PitchingLine& line);
/// How tired the pitcher is, from 0 to 1, as the outcome engine takes it.
float BackgroundPitcherFatigue(const PitcherRuntime& runtime);

/// Puts the manager's choice on the mound. With an empty bullpen the pitcher has to stay.
bool BringInReliever(HalfInning& half);
/// Asks the manager before a batter, and notes the situation in which a new pitcher comes in.
void MaybeChangePitcher(HalfInning& half);

}  // namespace SeasonSimulationStore
