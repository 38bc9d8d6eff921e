/*
 * Produces the path of a batted ball: kind, quality, spray, speed, carry and time in the air.
 * ResolveBattedBallForOutcome starts from a settled plate result and draws from ranges chosen for
 * it, without looking at the players. ResolveBattedBall works the other way: it rolls a quality
 * from the ratings and the situation, lets that sway the kind, derives the flight from both, and
 * then finds out whether the ball clears the fence. Quality links these steps, so a better-struck
 * ball tends to be faster, longer and less often a grounder.
 */
#include "engine/outcome/outcome_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/numbers.h"
#include "core/random.h"
#include "engine/outcome/rating_terms.h"

namespace SituationBasedSimulationEngine {
namespace {

using enum SharedBattedBallKind;

float CommonSpray() {
    return Random::Range(-34.0f, 34.0f);
}

SharedBattedBallProfile PlannedSingle() {
    // The second roll is made only when the first fails, so the shares are 52 percent grounders,
    // about 35 percent line drives and 13 percent flies. The kind is fixed before the profile is
    // filled in because carry and flight time depend on it.
    const auto kind = Random::Chance(0.52f)   ? GroundBall
                      : Random::Chance(0.72f) ? LineDrive
                                              : FlyBall;
    return {
        .kind = kind,
        .quality = Random::Range(0.50f, 0.68f),
        .sprayAngleDegrees = CommonSpray(),
        .exitVelocityKmh = Random::Range(103.0f, 143.0f),
        .carryMeters =
            kind == GroundBall ? Random::Range(28.0f, 58.0f) : Random::Range(48.0f, 78.0f),
        .flightSeconds = kind == GroundBall ? 0.20f : Random::Range(1.15f, 1.85f),
    };
}

SharedBattedBallProfile PlannedDouble() {
    return {
        .kind = Random::Chance(0.55f) ? LineDrive : FlyBall,
        .quality = Random::Range(0.62f, 0.82f),
        .sprayAngleDegrees = CommonSpray(),
        .exitVelocityKmh = Random::Range(128.0f, 162.0f),
        .carryMeters = Random::Range(78.0f, 106.0f),
        .flightSeconds = Random::Range(1.8f, 3.4f),
    };
}

// Picks a side by an even roll and then an angle of 25 to 38 degrees, so a planned triple never
// goes up the middle.
SharedBattedBallProfile PlannedTriple() {
    return {
        .kind = Random::Chance(0.70f) ? LineDrive : FlyBall,
        .quality = Random::Range(0.70f, 0.88f),
        .sprayAngleDegrees =
            Random::Chance(0.5f) ? Random::Range(-38.0f, -25.0f) : Random::Range(25.0f, 38.0f),
        .exitVelocityKmh = Random::Range(134.0f, 165.0f),
        .carryMeters = Random::Range(96.0f, 118.0f),
        .flightSeconds = Random::Range(2.2f, 3.7f),
    };
}

// The fence flag is set without a test. It agrees with CarriesOverFence all the same, as the
// shortest carry here, 122 metres, exceeds the deepest fence of 121.
SharedBattedBallProfile PlannedHomeRun() {
    return {
        .kind = FlyBall,
        .quality = Random::Range(0.78f, 0.96f),
        .sprayAngleDegrees = Random::Range(-31.0f, 31.0f),
        .exitVelocityKmh = Random::Range(151.0f, 178.0f),
        .carryMeters = Random::Range(122.0f, 139.0f),
        .flightSeconds = Random::Range(3.7f, 4.8f),
        .clearsFence = true,
    };
}

SharedBattedBallProfile PlannedOut() {
    // Chained rolls again: 47 percent grounders, about 40 percent flies and 13 percent line
    // drives.
    const auto kind = Random::Chance(0.47f)   ? GroundBall
                      : Random::Chance(0.76f) ? FlyBall
                                              : LineDrive;
    return {
        .kind = kind,
        .quality = Random::Range(0.24f, 0.49f),
        .sprayAngleDegrees = CommonSpray(),
        .exitVelocityKmh = Random::Range(82.0f, 132.0f),
        .carryMeters = kind == FlyBall ? Random::Range(18.0f, 68.0f) : Random::Range(12.0f, 52.0f),
        .flightSeconds = kind == GroundBall ? 0.18f : Random::Range(1.4f, 3.6f),
    };
}

float RollQuality(const BatterRatings& bat, const PitcherRatings& arm,
                  const GameSituation& situation, float bonus) {
    const float fatigue = Clamp01(situation.pitcherFatigue);
    // Fatigue wears the three ratings down at different rates, but none counts for less than 20:
    // fully tired, a stuff of 60 becomes 47, and one of 25 becomes 20 instead of 12.
    const float focus = std::max(arm.focus - 14.0f * fatigue, 20.0f);
    const float stuff = std::max(arm.stuff - 13.0f * fatigue, 20.0f);
    const float breaking = std::max(arm.breaking - 10.0f * fatigue, 20.0f);
    const float batterScore =
        0.43f * bat.contact + 0.42f * bat.power + 0.10f * bat.eye + 0.05f * bat.clutch;
    const float pitcherScore = 0.15f * focus + 0.55f * stuff + 0.30f * breaking;
    const float approach = 0.012f * AttackSteps(situation.battingTactics);
    // Compares the batter's clutch with the pitcher's tired focus; a gap of 36 points shifts the
    // quality by a tenth of the pressure, in favour of whoever is ahead.
    const float nerve = SituationPressure(situation) * (bat.clutch - focus) / 360.0f;
    const float luck = Random::Range(-0.22f, 0.18f);
    // Equal scores start from 0.55, and 28 points between batter and pitcher move that by 0.1. The
    // luck leans slightly against the batter, averaging -0.02.
    return Clamp01(luck + (batterScore - pitcherScore) / 280.0f + 0.55f + approach + nerve + bonus);
}

SharedBattedBallKind RollKind(float quality) {
    // One roll covers all three kinds. Line drives keep a fixed fifth, so quality only trades
    // grounders for flies: at 0.5 the shares are 0.47, 0.2 and 0.33.
    const float groundShare = 0.54f - 0.14f * quality;
    const float roll = Random::Value();
    if (roll < groundShare) return GroundBall;
    return roll < groundShare + 0.2f ? LineDrive : FlyBall;
}

/// The metres that power adds to a fly ball, or the lack of it takes away.
float PowerCarry(float power) {
    const float edge = (power - kLeagueAverage) / 35.0f;
    // Below-average power must branch off here, since raising a negative number to the power 1.9
    // gives no valid result. An edge of 0.5 adds about 6.6 metres, while -0.5 takes away 3.85.
    if (edge < 0.0f) return std::max(7.7f * edge, -5.0f);
    return std::min(24.5f * std::pow(std::min(edge, 1.0f), 1.9f), 14.0f);
}

struct Flight {
    float meters;
    float seconds;
};

Flight RollFlight(SharedBattedBallKind kind, float quality, float power) {
    if (kind == GroundBall) return {18.0f + 40.0f * quality + Random::Range(-6.0f, 8.0f), 0.22f};
    if (kind == LineDrive)
        return {42.0f + 52.0f * quality + Random::Range(-8.0f, 11.0f), 1.3f + 0.9f * quality};
    // The risk of a pop-up falls from 38 percent at quality 0 to 8 percent at 1. Its distance then
    // ignores both quality and power, and it hangs long for its short carry.
    const bool poppedUp = Random::Chance(0.38f - 0.3f * quality);
    if (poppedUp) return {8.0f + 24.0f * Random::Value(), Random::Range(2.9f, 4.0f)};
    return {58.0f + 70.0f * quality + PowerCarry(power) + Random::Range(-11.0f, 13.0f),
            2.4f + 1.9f * quality};
}

bool CarriesOverFence(float meters, float sprayDegrees) {
    // The fence stands 121 metres away in the middle and comes closer towards the lines: at 30
    // degrees to either side it is 110.5.
    const float fenceMeters = 121.0f - 21.0f * std::abs(std::sin(sprayDegrees * kRadiansPerDegree));
    return std::abs(sprayDegrees) < 40.0f && meters > fenceMeters;
}

}  // namespace

SharedBattedBallProfile ResolveBattedBallForOutcome(UnifiedPlateResult result) {
    switch (result) {
        case UnifiedPlateResult::Single:
            return PlannedSingle();
        case UnifiedPlateResult::Double:
            return PlannedDouble();
        case UnifiedPlateResult::Triple:
            return PlannedTriple();
        case UnifiedPlateResult::HomeRun:
            return PlannedHomeRun();
        default:
            return PlannedOut();
    }
}

SharedBattedBallProfile ResolveBattedBall(const PlayerRef& batter, const PlayerRef& pitcher,
                                          const GameSituation& situation, float qualityBonus) {
    const BatterRatings bat = NormalizeBatter(batter);
    const float quality = RollQuality(bat, NormalizePitcher(pitcher), situation, qualityBonus);
    const SharedBattedBallKind kind = RollKind(quality);
    // Strong hitters get a second random shift, which spreads their balls wider; the clamp below
    // still holds the sum within 42 degrees.
    const float sluggerOffset = bat.power >= 72.0f ? Random::Range(-7.0f, 7.0f) : 0.0f;
    const float spray = Clamp(sluggerOffset + Random::Range(-39.0f, 39.0f), -42.0f, 42.0f);
    const float speedNoise = Random::Range(-7.0f, 7.0f);
    const Flight flight = RollFlight(kind, quality, bat.power);
    // The fence is tested on the unclamped distance. Capping the carry at 145 metres cannot
    // contradict the result, because the deepest fence is nearer than that.
    return {
        .kind = kind,
        .quality = quality,
        .sprayAngleDegrees = spray,
        .exitVelocityKmh = Clamp(104.0f + 73.0f * quality + speedNoise, 78.0f, 188.0f),
        .carryMeters = Clamp(flight.meters, 5.0f, 145.0f),
        .flightSeconds = flight.seconds,
        .clearsFence = kind == FlyBall && CarriesOverFence(flight.meters, spray),
    };
}

}  // namespace SituationBasedSimulationEngine
