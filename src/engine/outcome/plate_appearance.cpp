/*
 * Plans a whole plate appearance before its first pitch. The ratings, wear, matchup, tactics and
 * defence become one weight for each way it can end, a single roll picks the result, and then a
 * count and, where needed, a batted ball are made to fit it. The bunt decision and the fatigue
 * curve stand apart from that path and draw nothing at random.
 */
#include "engine/outcome/outcome_engine.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/numbers.h"
#include "core/random.h"
#include "engine/outcome/matchup.h"
#include "engine/outcome/rating_terms.h"

namespace SituationBasedSimulationEngine {
namespace {

using enum UnifiedPlateResult;

/// However good the batter, this much weight is left for an out in the field.
constexpr float kMinimumOutWeight = 0.24f;

float RawRating(int value) {
    return static_cast<float>(Clamp(value, 1, 100));
}

// Takes a copy, so the normalized ratings stay as they were. The wear is not held to the 20 to 90
// range: a control of 55, fully cold and tired, drops to 27.
PitcherRatings WornDown(PitcherRatings arm, float coldness, float fatigue) {
    arm.control -= 15.0f * coldness + 13.0f * fatigue;
    arm.stuff -= 12.0f * coldness + 12.0f * fatigue;
    arm.breaking -= 10.0f * coldness + 9.0f * fatigue;
    arm.focus -= 10.0f * coldness + 12.0f * fatigue;
    return arm;
}

UnifiedPlateResult RollPlateOutcome(const PlateOutcomeWeights& weights) {
    const std::pair<UnifiedPlateResult, float> bands[] = {
        {Walk, weights.walk},           {HitByPitch, weights.hitByPitch},
        {Strikeout, weights.strikeout}, {HomeRun, weights.homeRun},
        {Triple, weights.triple},       {Double, weights.twoBaseHit},
        {Single, weights.single},
    };
    float total = 0.0f;
    for (const auto& [result, weight] : bands) total += weight;
    float roll = Random::Value() * (total + weights.out);
    for (const auto& [result, weight] : bands) {
        // Each band takes its width off the roll, and the one that brings it below 0 wins. What is
        // left after the last band is the out, which also absorbs any rounding error.
        roll -= weight;
        if (roll < 0.0f) return result;
    }
    return BallInPlayOut;
}

void AssignCountForOutcome(UnifiedPlateAppearanceResult& plan) {
    if (plan.result == Walk || plan.result == Strikeout) {
        plan.balls = plan.result == Walk ? 4 : Random::Range(0, 4);
        plan.strikes = plan.result == Walk ? Random::Range(0, 3) : 3;
        const int fouls = Random::Range(0, 2);
        plan.pitches = plan.balls + plan.strikes + fouls;
        return;
    }
    // The count here is the one before the deciding pitch, hence the 1 added below: a single on 2
    // balls and 1 strike took 4 pitches. In a walk or strikeout the deciding pitch is already part
    // of the count.
    plan.balls = Random::Range(0, plan.result == HitByPitch ? 3 : 4);
    plan.strikes = Random::Range(0, 3);
    plan.pitches = plan.balls + plan.strikes + 1;
}

}  // namespace

PlateOutcomeWeights WeighPlateOutcomes(const PlayerRef& batter, const PlayerRef& pitcher,
                                       const GameSituation& situation, float defenseScore) {
    const float coldness = Clamp01(situation.pitcherColdness);
    const float fatigue = Clamp01(situation.pitcherFatigue);
    const float attack = AttackModifier(situation.battingTactics);
    const float pressure = SituationPressure(situation);
    // A score of 70 gives 0 and 80 gives about 0.29. The effect stops growing below 54.25 and
    // above 92.75.
    const float defense = Clamp((defenseScore - 70.0f) / 35.0f, -0.45f, 0.65f);

    const BatterRatings bat = NormalizeBatter(batter);
    const PitcherRatings arm = WornDown(NormalizePitcher(pitcher), coldness, fatigue);
    // Speed has no league baseline, so the raw stat is set against 55 directly.
    const float speed = RawRating(Stat(batter, &PlayerStats::speed)) - kLeagueAverage;
    const float platoon = PlatoonMatchup::Advantage(batter, pitcher);
    const float familiarity = TimesThroughOrder::Penalty(pitcher, situation.pitcherBattersFaced);

    // Both edges are in rating points, and 0 is an even match. A left-handed batter against a
    // right-handed starter who has faced 9 gains 4.25 + 2.6 = 6.85 points of contact here.
    const float contactEdge = bat.contact - (0.64f * arm.stuff + 0.36f * arm.breaking) +
                              PlatoonMatchup::ContactShift(platoon) + familiarity;
    const float powerEdge = bat.power - (0.58f * arm.stuff + 0.42f * arm.focus) +
                            PlatoonMatchup::PowerShift(platoon) + 0.8f * familiarity;
    const float contactSurplus = std::max(contactEdge, 0.0f);
    const float powerSurplus = std::max(powerEdge, 0.0f);
    const float wildness = std::max(62.0f - arm.control, 0.0f);
    const float dominance = std::max(arm.stuff - 58.0f, 0.0f);

    // An even match of 55s, with no wear, normal tactics, a speed of 55 and a defence of 70, gives
    // a walk 0.082, a strikeout 0.194 and a single 0.1445. All the bands take about 0.49, which
    // leaves 0.51 for the out.
    PlateOutcomeWeights odds;
    odds.walk = Clamp(0.082f + 0.0022f * (bat.eye - arm.control) + 0.025f * coldness +
                          0.02f * fatigue - 0.018f * attack,
                      0.045f, 0.145f);
    odds.hitByPitch = Clamp(0.009f + 0.00012f * wildness + 0.004f * coldness, 0.003f, 0.018f);
    odds.strikeout = Clamp(
        0.194f - 0.0026f * contactEdge + 0.0011f * dominance + 0.012f * attack - 0.018f * fatigue,
        0.115f, 0.285f);
    odds.homeRun = Clamp(0.0158f + 0.002f * powerEdge + 0.008f * attack + 0.008f * fatigue +
                             0.00025f * pressure * (bat.clutch - arm.focus),
                         0.006f, 0.075f);
    odds.triple = Clamp(0.0045f + 0.00016f * speed + 0.00005f * contactSurplus, 0.0015f, 0.014f);
    odds.twoBaseHit =
        Clamp(0.0415f + 0.00035f * contactSurplus + 0.00065f * powerSurplus - 0.006f * defense,
              0.024f, 0.085f);
    odds.single = Clamp(
        0.1445f + 0.00132f * contactEdge + 0.00035f * speed + 0.018f * fatigue - 0.018f * defense,
        0.095f, 0.22f);
    const float taken = odds.walk + odds.hitByPitch + odds.strikeout + odds.homeRun + odds.triple +
                        odds.twoBaseHit + odds.single;
    // Once the others pass 0.76 together the floor lifts the sum above 1, which the roll allows
    // for by scaling to the total.
    odds.out = std::max(1.0f - taken, kMinimumOutWeight);
    return odds;
}

UnifiedPlateAppearanceResult ResolvePlateAppearance(const PlayerRef& batter,
                                                    const PlayerRef& pitcher,
                                                    const GameSituation& situation,
                                                    float defenseScore) {
    UnifiedPlateAppearanceResult plan;
    // The result has to come first, as both the count and the batted ball are derived from it. A
    // home run counts as in play and gets a batted ball too.
    plan.result = RollPlateOutcome(WeighPlateOutcomes(batter, pitcher, situation, defenseScore));
    AssignCountForOutcome(plan);
    if (IsBallInPlay(plan.result)) plan.battedBall = ResolveBattedBallForOutcome(plan.result);
    return plan;
}

bool ShouldAttemptBunt(const PlayerRef& batter, const GameSituation& situation) {
    const bool onFirst = situation.bases[0];
    const bool onSecond = situation.bases[1];
    if (situation.outs >= 2 || !(onFirst || onSecond)) return false;
    // A runner on first in the eighth inning of a one-run game scores 20 + 18 + 18 = 56, which is
    // not enough. A bunt frequency of 60 adds 7 and tips it, given a bunt rating of 50 and normal
    // tactics.
    int score = 0;
    if (onFirst) score += 20;
    if (onSecond) score += 18;
    if (situation.inning >= 7) score += 18;
    if (std::abs(situation.battingScore - situation.fieldingScore) <= 1) score += 18;
    score += RoundToInt((situation.battingTactics.buntFrequency - 50) * 0.7f);
    score += RoundToInt((Rating(Stat(batter, &PlayerStats::bunt)) - 0.5f) * 30.0f);
    score -= RoundToInt(2.8f * AttackSteps(situation.battingTactics));
    return score > 61;
}

float PitcherFatigueSeverity(float energyRatio) {
    const float energy = Clamp01(energyRatio);
    if (energy >= 0.7f) return 0.0f;
    // The pieces meet at 0.25 and 0.6, so fatigue never jumps as energy falls. An energy of 0.4 is
    // halfway between them and gives 0.425.
    if (energy >= 0.5f) return Lerp(0.25f, 0.0f, (energy - 0.5f) / 0.2f);
    if (energy >= 0.3f) return Lerp(0.6f, 0.25f, (energy - 0.3f) / 0.2f);
    return Lerp(1.0f, 0.6f, energy / 0.3f);
}

}  // namespace SituationBasedSimulationEngine
