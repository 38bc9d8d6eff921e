/*
 * Turns ratings into chances and rolls them, or rules on a play from its facts alone. Most chances
 * are a base figure moved in a straight line by skill, and several are clamped to a narrow band,
 * so that ratings shift the odds without settling them. A pickoff takes two steps: one roll for
 * whether the pitcher throws, another for whether the throw succeeds.
 */
#include "engine/rules/special_rules.h"

#include "core/numbers.h"
#include "core/random.h"
#include "engine/ratings/normalized_rating.h"

namespace BaseballSpecialRules {
namespace {

// The two weights add up to 1, so the blend is still on the rating scale that `NormalizedRating`
// expects. The same holds for `Handling`.
float Command(const PlayerRef& pitcher) {
    return NormalizedRating(Stat(pitcher, &PlayerStats::control) * 0.72f +
                            Stat(pitcher, &PlayerStats::focus) * 0.28f);
}

float Handling(const PlayerRef& catcher) {
    return NormalizedRating(Stat(catcher, &PlayerStats::catching) * 0.62f +
                            Stat(catcher, &PlayerStats::focus) * 0.38f);
}

int PickoffEdge(const PlayerRef& pitcher, const PlayerRef& runner) {
    return Stat(pitcher, &PlayerStats::pickoff) - Stat(runner, &PlayerStats::speed);
}

}  // namespace

BatteryEvent RollBatteryEvent(const PlayerRef& pitcher, const PlayerRef& catcher, bool hasRunner) {
    // From 0.9% with the poorest command down to 0.25% with the best. It is rolled first, so a
    // runner can advance only on a pitch that did not hit the batter.
    if (Random::Chance(0.009f - 0.0065f * Command(pitcher))) return BatteryEvent::HitByPitch;
    return hasRunner ? RollRunnerAdvanceEvent(pitcher, catcher) : BatteryEvent::None;
}

BatteryEvent RollRunnerAdvanceEvent(const PlayerRef& pitcher, const PlayerRef& catcher) {
    const float wildPitch = 0.0075f - 0.006f * Command(pitcher);
    const float passedBall = 0.0038f - 0.0033f * Handling(catcher);
    const float balk = 0.0018f - 0.0016f * NormalizedRating(Stat(pitcher, &PlayerStats::focus));
    // One roll is laid against adjoining bands, so at most one event happens. Together the bands
    // span 1.31% for the weakest battery and 0.22% for the strongest.
    const float roll = Random::Value();
    if (roll < wildPitch) return BatteryEvent::WildPitch;
    if (roll < wildPitch + passedBall) return BatteryEvent::PassedBall;
    if (roll < wildPitch + passedBall + balk) return BatteryEvent::Balk;
    return BatteryEvent::None;
}

bool CheckSwingHolds(const PlayerRef& batter, const PlayerRef& pitcher, bool pitchWasBall) {
    const float discipline =
        Stat(batter, &PlayerStats::eye) * 0.6f + Stat(batter, &PlayerStats::contact) * 0.2f;
    const float deception = Stat(pitcher, &PlayerStats::breaking) * 0.35f;
    // With everybody at 55 this is (44 - 19.25 - 25) / 160 + 0.5, or about 0.5 on a ball and 0.32
    // on a strike.
    const float hold =
        (discipline - deception - 25.0f) / 160.0f + 0.5f - (pitchWasBall ? 0.0f : 0.18f);
    return Random::Chance(Clamp(hold, 0.16f, 0.82f));
}

bool ShouldAttemptPickoff(const PlayerRef& pitcher, const PlayerRef& runner, float leadFraction) {
    if (!runner || leadFraction < 0.07f) return false;
    // Even ratings and a lead of 0.2 give 0.044 + 0.025, a throw about 7% of the time.
    const float chance = 0.22f * leadFraction + 0.025f + 0.0008f * PickoffEdge(pitcher, runner);
    return Random::Chance(Clamp(chance, 0.015f, 0.11f));
}

float PickoffSuccessChance(const PlayerRef& pitcher, const PlayerRef& runner, float leadFraction) {
    // A judgement of 55 is neutral; each 10 points above it take 0.015 off the chance.
    const float alertness = 0.0015f * (Stat(runner, &PlayerStats::judgement) - 55);
    return Clamp(0.34f * leadFraction + 0.035f + 0.0022f * PickoffEdge(pitcher, runner) - alertness,
                 0.015f, 0.28f);
}

bool PickoffSucceeds(const PlayerRef& pitcher, const PlayerRef& runner, float leadFraction) {
    return PickoffSucceeds(pitcher, runner, leadFraction, Random::Value());
}

bool PickoffSucceeds(const PlayerRef& pitcher, const PlayerRef& runner, float leadFraction,
                     float outcomeRoll) {
    return outcomeRoll < PickoffSuccessChance(pitcher, runner, leadFraction);
}

bool IsInfieldFly(bool flyBall, bool lineDrive, float distanceFromHomeMeters, int outs, bool first,
                  bool second) {
    return outs < 2 && first && second && flyBall && !lineDrive && distanceFromHomeMeters <= 36.0f;
}

bool IsAutomaticDouble(bool fairBall, bool clearsFence, bool hitFence,
                       float distanceFromHomeMeters) {
    // A ball over the fence is ruled out before any roll. One that hits the fence has its own
    // chance whatever the distance.
    if (!fairBall || clearsFence) return false;
    if (hitFence) return Random::Chance(0.006f);
    return distanceFromHomeMeters > 96.0f && Random::Chance(0.0015f);
}

bool ShouldAttemptInsideParkHomeRun(const PlayerRef& batter, float retrieveSeconds,
                                    float relaySeconds) {
    const float circuitSeconds =
        15.8f - 2.7f * Clamp01((Stat(batter, &PlayerStats::speed) - 40) / 50.0f);
    // The lead over the relay he wants: 0.65 seconds at a judgement of 35 or less, falling to
    // -0.15 at 90, where he runs even if slightly behind.
    const float marginSeconds =
        0.65f - 0.8f * NormalizedRating(Stat(batter, &PlayerStats::judgement));
    return circuitSeconds + marginSeconds < retrieveSeconds + relaySeconds;
}

bool ShouldCreditRbi(bool reachedOnError, bool creditedHit, bool sacrifice, bool batterOut,
                     int outsRecordedOnPlay) {
    // Comes before the credits below, so a double play or an error denies the run batted in even
    // when a hit or sacrifice is also flagged.
    if (outsRecordedOnPlay >= 2 || reachedOnError) return false;
    return creditedHit || sacrifice || (batterOut && outsRecordedOnPlay == 1);
}

bool RollGameInjury(const PlayerRef& player, float fatigue01, bool highImpact) {
    // 0 from a stamina of 80 up, and 1 at 35 or below. The total chance runs from 0.012% for a
    // fresh, sturdy player to 0.115% with everything against him.
    const float frailty = Clamp01((80 - Stat(player, &PlayerStats::stamina)) / 45.0f);
    const float impact = highImpact ? 0.0003f : 0.0f;
    return Random::Chance(0.00012f + 0.00055f * Clamp01(fatigue01) + 0.00018f * frailty + impact);
}

}  // namespace BaseballSpecialRules
