#pragma once

#include "data/records/player_data.h"
#include "engine/game/game_state.h"
#include "season/records/game_box_score.h"

// How runners move in a simulated game, and who is credited and charged when they score. Wherever a
// `credited` batter is asked for, null means that the run is not batted in.
namespace SeasonSimulationStore {

/// Scores the runner against the pitcher who let him on, and notes a lead change or blown save.
void ScoreRun(HalfInning& half, const PlayerRef& runner, const PlayerRef& credited);
/// Empties the base and scores whoever stood on it.
void ScoreExistingRunner(HalfInning& half, PlayerRef& base, const PlayerRef& credited);
/// Moves every runner up, as on a wild pitch or a bunt.
void AdvanceAllRunnersOneBase(HalfInning& half);
/// Puts the batter on first and moves up only the runners who are forced.
void AwardFirstBase(HalfInning& half, const PlayerRef& batter, const PlayerRef& credited);
/// Moves the runners and the batter on a hit of one to four bases.
void AdvanceRunners(HalfInning& half, const PlayerRef& batter, int hitBases);

/// Charges a batter who reaches base to the pitcher on the mound.
void TrackRunnerResponsibility(HalfInning& half, const PlayerData& runner);
/// Lets a substitute's run count against the same pitcher, and be as earned, as the runner's.
void TransferRunnerResponsibility(GameBoxScore& box, int outgoingId, int replacementId);

}  // namespace SeasonSimulationStore
