#pragma once

#include "data/records/player_data.h"
#include "engine/outcome/outcome_records.h"

/// The one source of outcomes for watched and simulated games. It keeps no state, and plays a
/// missing player as the league's average.
namespace SituationBasedSimulationEngine {

/// The chance of each way a plate appearance can end.
struct PlateOutcomeWeights {
    float walk = 0.0f;
    float hitByPitch = 0.0f;
    float strikeout = 0.0f;
    float homeRun = 0.0f;
    float triple = 0.0f;
    float twoBaseHit = 0.0f;
    float single = 0.0f;
    float out = 0.0f;
};

constexpr bool IsBallInPlay(UnifiedPlateResult result) {
    return result >= UnifiedPlateResult::BallInPlayOut;
}

/// Plans a whole plate appearance. A `defenseScore` of 70 is an ordinary defence.
UnifiedPlateAppearanceResult ResolvePlateAppearance(const PlayerRef& batter,
                                                    const PlayerRef& pitcher,
                                                    const GameSituation& situation,
                                                    float defenseScore);
/// The odds that `ResolvePlateAppearance` draws from.
PlateOutcomeWeights WeighPlateOutcomes(const PlayerRef& batter, const PlayerRef& pitcher,
                                       const GameSituation& situation, float defenseScore);
/// Throws one pitch.
PitchDecision ResolvePitch(const PlayerRef& batter, const PlayerRef& pitcher,
                           const GameSituation& situation);
/// A batted ball drawn from the ratings alone, with no result planned.
SharedBattedBallProfile ResolveBattedBall(const PlayerRef& batter, const PlayerRef& pitcher,
                                          const GameSituation& situation, float qualityBonus);
/// A batted ball that looks like the planned result.
SharedBattedBallProfile ResolveBattedBallForOutcome(UnifiedPlateResult result);
/// Whether the situation alone calls for a bunt, without asking the coaching staff.
bool ShouldAttemptBunt(const PlayerRef& batter, const GameSituation& situation);
/// Turns a pitcher's remaining energy (0 to 1) into the fatigue of a `GameSituation`.
float PitcherFatigueSeverity(float energyRatio);

}  // namespace SituationBasedSimulationEngine
