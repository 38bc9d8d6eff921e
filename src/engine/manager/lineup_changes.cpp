/*
 * Holds the tests for pinch hitters, pinch runners and defensive changes, each a plain comparison
 * of inning, score or ratings; only the pinch hit also rolls.
 */
#include "engine/manager/lineup_changes.h"

#include <cstdlib>

#include "core/random.h"
#include "engine/ratings/player_scores.h"

namespace GameManagementAIService {

bool IsLateAndClose(int inning, int scoreDiff, int margin) {
    return inning >= 7 && std::abs(scoreDiff) <= margin;
}

bool ShouldPinchHit(int inning, int scoreDiff, const PlayerData& batter, const PlayerData& bat) {
    if (!IsLateAndClose(inning, scoreDiff, 3)) return false;
    using SeasonSimulationStore::HitterScore;
    // The roll comes last, so it is made only for a bat at least 6 points better: 58 against 52
    // qualifies and then goes in 62 times out of 100.
    return HitterScore(bat) >= HitterScore(batter) + 6.0f && Random::Chance(0.62f);
}

bool IsPinchRunTime(int inning, int scoreDiff) {
    return IsLateAndClose(inning, scoreDiff, 2);
}

bool ShouldPinchRun(const PlayerData& runner, const PlayerData& legs) {
    return legs.stats.speed >= runner.stats.speed + 10;
}

bool IsDefensiveChangeTime(int inning, int scoreDiff) {
    return inning >= 8 && scoreDiff > 0;
}

bool ShouldChangeGlove(const PlayerData& weakest, const PlayerData& glove) {
    return glove.stats.defense >= weakest.stats.defense + 12;
}

}  // namespace GameManagementAIService
