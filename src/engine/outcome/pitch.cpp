/*
 * Decides a single pitch from the ratings, the pitcher's wear and the batting club's approach. The
 * ratings become three weights, one roll among them picks ball, contact or strike, and the swing,
 * zone and exact location are then chosen to agree with that result. Nothing is remembered between
 * pitches, and the count in the situation is only read.
 */
#include "engine/outcome/outcome_engine.h"

#include <algorithm>
#include <cstddef>

#include "core/numbers.h"
#include "core/random.h"
#include "engine/outcome/rating_terms.h"

namespace SituationBasedSimulationEngine {
namespace {

/// km/h = perStuff * stuff + base, held between the two limits.
struct SpeedRange {
    // For example, a fastball with a stuff of 0.55 centres on 15 * 0.55 + 140 = 148.25 km/h before
    // the jitter.
    float perStuff;
    float base;
    int slowest;
    int fastest;
};

/// In the order of `PitchType`.
constexpr SpeedRange kSpeedRanges[] = {
    {15.0f, 140.0f, 137, 156},
    {15.0f, 123.0f, 120, 140},
    {14.0f, 118.0f, 115, 134},
    {18.0f, 105.0f, 102, 126},
};

constexpr int kZoneCells = 3;

PitchType PickPitchType(const PlayerRef& pitcher) {
    if (!pitcher) return PitchType::Fastball;
    const float roll = Random::Value();
    if (roll < 0.52f) return PitchType::Fastball;
    // Breaking moves the slider's upper bound from 0.72 at a rating of 50 to 0.82 at 95. The extra
    // share comes out of the changeup, while the curve keeps its 12 percent.
    if (roll < 0.72f + 0.1f * Clamp01((pitcher->stats.breaking - 50) / 45.0f))
        return PitchType::Slider;
    return roll < 0.88f ? PitchType::Changeup : PitchType::Curve;
}

int PickPitchVelocity(PitchType type, float stuff) {
    const SpeedRange& range = kSpeedRanges[static_cast<std::size_t>(type)];
    const float jitter = Random::Range(-2.0f, 2.0f);
    return Clamp(RoundToInt(range.perStuff * Clamp01(stuff) + range.base + jitter), range.slowest,
                 range.fastest);
}

void PickPitchZone(PitchDecision& pitch) {
    if (pitch.pitchResult != PitchResult::Ball) {
        pitch.zoneX = Random::Range(0, kZoneCells);
        pitch.zoneY = Random::Range(0, kZoneCells);
        return;
    }
    // Edges 0 and 1 miss to the side, in column -1 or 3, and edges 2 and 3 miss above or below.
    // The other coordinate stays within 0 to 2, so a ball misses in one direction only, never past
    // a corner.
    const int edge = Random::Range(0, 4);
    const int alongEdge = Random::Range(0, kZoneCells);
    const int outside = edge % 2 == 0 ? -1 : kZoneCells;
    const bool wide = edge < 2;
    pitch.zoneX = wide ? outside : alongEdge;
    pitch.zoneY = wide ? alongEdge : outside;
}

/// A spot within a column or row, growing with its number.
float SpotInCell(int cell) {
    // Cells outside the zone start at 1.04, beyond its border at 1, and the outermost inner spot
    // is 0.86. A ball can therefore never be drawn inside the zone, nor a strike outside it.
    if (cell < 0) return Random::Range(-1.28f, -1.04f);
    if (cell >= kZoneCells) return Random::Range(1.04f, 1.28f);
    return (cell - 1) * 0.66f + Random::Range(-0.2f, 0.2f);
}

void PickDetailedPitchLocation(PitchDecision& pitch) {
    pitch.locationX = SpotInCell(pitch.zoneX);
    pitch.locationY = -SpotInCell(pitch.zoneY);  // Rows are counted downward.
}

PitchResult RollPitchResult(float ball, float contact, float strike) {
    // The weights need not add up to 1, because the roll is stretched to their sum.
    const float roll = Random::Value() * (strike + ball + contact);
    if (roll < ball) return PitchResult::Ball;
    return roll < ball + contact ? PitchResult::Contact : PitchResult::Strike;
}

bool RollSwing(PitchResult result, float eye, const GameSituation& situation) {
    // Contact always means a swing and a ball never does. Only a strike is open: an average eye of
    // 0.55 under normal tactics takes 24 percent of them, or 20 percent with two strikes.
    if (result != PitchResult::Strike) return result == PitchResult::Contact;
    const float attack = AttackModifier(situation.battingTactics);
    const float protectingPlate = situation.strikes >= 2 ? 0.04f : 0.0f;
    const float takeChance =
        Clamp(0.24f - 0.2f * (eye - 0.55f) - 0.08f * attack - protectingPlate, 0.12f, 0.34f);
    return !Random::Chance(takeChance);
}

}  // namespace

PitchDecision ResolvePitch(const PlayerRef& batter, const PlayerRef& pitcher,
                           const GameSituation& situation) {
    const float attack = AttackModifier(situation.battingTactics);
    const float coldness = Clamp01(situation.pitcherColdness);
    const float fatigue = Clamp01(situation.pitcherFatigue);
    // Works on the 0 to 1 scale and keeps at least 0.05. A control of 55 with full coldness and
    // half fatigue becomes 0.55 - 0.16 - 0.08 = 0.31.
    const auto worn = [&](float rating, float perColdness, float perFatigue) {
        return std::max(Rating(rating) - perColdness * coldness - perFatigue * fatigue, 0.05f);
    };

    const PitcherRatings arm = NormalizePitcher(pitcher);
    const float control = worn(arm.control, 0.16f, 0.16f);
    const float stuff = worn(arm.stuff, 0.12f, 0.13f);
    const float breaking = worn(arm.breaking, 0.10f, 0.10f);
    // Stays on the 0 to 100 scale, unlike the three above, because it is averaged with the
    // batter's clutch before being made a fraction.
    const float focus = std::max(arm.focus - 14.0f * fatigue, 20.0f);
    const BatterRatings bat = NormalizeBatter(batter);
    const float eye = Rating(bat.eye);
    const float contact = Rating(bat.contact);
    const float composure = Rating((bat.clutch + focus) / 2.0f);

    const float ballWeight =
        Clamp(0.39f + 0.10f * (eye - control) - 0.12f * attack +
                  0.015f * SituationPressure(situation) + 0.05f * coldness + 0.035f * fatigue,
              0.24f, 0.60f);
    const float contactWeight = Clamp(0.23f + 0.09f * (contact - stuff) + 0.08f * attack +
                                          0.015f * composure + 0.02f * coldness + 0.025f * fatigue,
                                      0.14f, 0.42f);
    const float strikeWeight =
        Clamp(0.38f + 0.13f * ((breaking + stuff) / 2.0f - contact) + 0.06f * attack, 0.27f, 0.52f);

    PitchDecision pitch;
    // The order matters from here on: swing and zone read the result, the speed reads the type,
    // and the location reads the zone.
    pitch.pitchResult = RollPitchResult(ballWeight, contactWeight, strikeWeight);
    pitch.batterSwung = RollSwing(pitch.pitchResult, eye, situation);
    pitch.pitchType = PickPitchType(pitcher);
    // Wear comes off after the speed was held to its range, so a tired or cold pitcher can throw
    // up to 8 km/h below the type's slowest speed.
    pitch.velocity =
        PickPitchVelocity(pitch.pitchType, stuff) - RoundToInt(5.0f * fatigue + 3.0f * coldness);
    PickPitchZone(pitch);
    PickDetailedPitchLocation(pitch);
    return pitch;
}

}  // namespace SituationBasedSimulationEngine
