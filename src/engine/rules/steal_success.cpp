/*
 * Estimates a steal as a straight-line sum: a base chance, moved by the weighted distance of each
 * rating from its reference, less a penalty for the later bases, and held within limits.
 */
#include "engine/rules/steal_success.h"

#include "core/numbers.h"

namespace StealSuccessModel {
namespace {

constexpr float kBaseSuccessChance = 0.7f;
constexpr float kSpeedReference = 65.0f;
constexpr float kSpeedWeight = 0.0045f;
constexpr float kJudgementReference = 60.0f;
constexpr float kJudgementWeight = 0.0015f;
constexpr float kDefenseReference = 55.0f;
constexpr float kPickoffWeight = 0.002f;
constexpr float kCatcherDefenseWeight = 0.0025f;
constexpr float kThirdBasePenalty = 0.08f;
constexpr float kHomeStealPenalty = 0.3f;
constexpr float kStandardMinimumChance = 0.2f;
constexpr float kStandardMaximumChance = 0.82f;
constexpr float kHomeMinimumChance = 0.12f;
constexpr float kHomeMaximumChance = 0.58f;

}  // namespace

// A runner with speed 75 and judgement 60, against a pickoff of 55 and a catcher at 65, has 0.7 +
// 0.045 - 0.025 = 0.72 from first base, 0.64 from second and 0.42 from third.
float SuccessChance(const PlayerRef& runner, const PlayerRef& pitcher, float catcherDefense,
                    int fromBase) {
    float chance = kBaseSuccessChance;
    chance += kSpeedWeight * (Stat(runner, &PlayerStats::speed) - kSpeedReference);
    chance += kJudgementWeight * (Stat(runner, &PlayerStats::judgement) - kJudgementReference);
    chance -= kPickoffWeight * (Stat(pitcher, &PlayerStats::pickoff) - kDefenseReference);
    chance -= kCatcherDefenseWeight * (catcherDefense - kDefenseReference);
    // Returns early because a steal of home has lower limits, which the standard minimum of 0.2
    // would override.
    if (fromBase == kHomeStealFromBase)
        return Clamp(chance - kHomeStealPenalty, kHomeMinimumChance, kHomeMaximumChance);
    if (fromBase == kThirdStealFromBase) chance -= kThirdBasePenalty;
    return Clamp(chance, kStandardMinimumChance, kStandardMaximumChance);
}

}  // namespace StealSuccessModel
