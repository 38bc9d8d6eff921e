#pragma once

#include "season/records/game_box_score.h"

namespace SeasonSimulationStore {

/// Enters the starters' milestones and, unless the game was drawn, the win, the loss, the save and
/// the holds in a finished game's box.
void AssignPitcherDecisions(GameBoxScore& box);

/// A starter must go five innings for a win.
constexpr bool IsStarterWinEligible(int outs) {
    return outs >= 15;
}

/// Whether the pitcher who finished a won game has saved it.
bool IsSaveEligible(bool isWinningPitcher, int outs, int earnedRuns, bool enteredSaveSituation,
                    bool enteredWithTyingRunThreat, bool blownSave);

}  // namespace SeasonSimulationStore
