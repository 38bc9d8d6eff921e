/*
 * Settles whether the man nearest the ball gets it. `TryFieldBall` tests height and reach, then
 * hands over to `FieldOnGround` or `CatchInAir`, which change the ball's state and return the
 * result. A planned hit or out overrides the dice there; for other balls the player's ratings set
 * the chance. A ball knocked loose counts as landed, so the next try is one on the ground.
 */
#include "match/field/defense/fielding.h"

#include "core/numbers.h"
#include "core/random.h"
#include "engine/ratings/normalized_rating.h"
#include "match/field/defense/ball_chase.h"

#include <algorithm>

namespace {

using Result = FieldingAttempt::Result;

constexpr float kAirCatchRadius = 16.0f;
// Carries the ground scale because the roll speed it is compared with carries it too.
constexpr float kHardGrounderSpeed = KmhToUnitsPerSecond(75.0f) * kBallVisualScale;

bool IsLowEnoughToReach(const BattedBallState& ball) {
    // A grounder cannot be played until it has landed. In a flight of 4 s a fly can be caught from
    // 3.56 s on and a line drive from 3.36 s.
    return ball.landed ||
           (!ball.grounder && ball.elapsed >= ball.flightTime * (ball.lineDrive ? 0.84f : 0.89f));
}

void TakeBall(const FielderAgent& fielder, BattedBallState& ball) {
    ball.Stop();
    ball.position = fielder.position;
}

void KnockLoose(BattedBallState& ball, float speedShare, float leastSpeed) {
    ball.landed = true;
    ball.rolling = true;
    ball.velocity = ball.direction * std::max(speedShare * ball.velocity.Length(), leastSpeed);
}

Result FieldOnGround(const FielderAgent& fielder, BattedBallState& ball) {
    const bool mayMisplay =
        !ball.fieldingAttempted && !IsPlannedHit(ball) && !IsPlannedBallInPlayOut(ball);
    // Set only after `mayMisplay` has been read, so just the first try on the ground can be
    // bobbled.
    ball.fieldingAttempted = true;
    if (mayMisplay && Random::Chance(FieldingErrorProbability(fielder.player, ball))) {
        ball.errorOccurred = true;
        ball.fieldingError = fielder.IsInfielder();
        // Turned before `KnockLoose`, which builds the new velocity from the direction.
        ball.direction = Rotate(ball.direction, Random::Range(-24.0f, 24.0f));
        KnockLoose(ball, 0.58f, 2.2f * kBallStopSpeed);
        return Result::Bobbled;
    }
    TakeBall(fielder, ball);
    return Result::PickedUp;
}

Result CatchInAir(const FielderAgent& fielder, BattedBallState& ball) {
    ball.catchAttempted = true;
    if (IsPlannedBallInPlayOut(ball) ||
        (!IsPlannedHit(ball) && Random::Value() <= CatchProbability(fielder.player, ball))) {
        TakeBall(fielder, ball);
        return Result::Caught;
    }
    // An error needs an infielder or the catcher to drop a ball that is neither a planned hit nor
    // a line drive. Otherwise the result is `Nothing`, though the ball is now loose.
    const bool error = !IsPlannedHit(ball) && !ball.lineDrive && !fielder.IsOutfielder();
    ball.errorOccurred = error;
    ball.fieldingError = error;
    KnockLoose(ball, 0.42f, 1.8f * kBallStopSpeed);
    return error ? Result::DroppedForError : Result::Nothing;
}

}  // namespace

float CatchRadiusBonus(const PlayerRef& player) {
    // Runs from -3 with both ratings at 0 to +6 with both at 100; 50 and 50 give 1.5.
    return 9.0f * Clamp01(
                      (Stat(player, &PlayerStats::catching) + Stat(player, &PlayerStats::defense)) /
                      200.0f) -
           3.0f;
}

float CatchProbability(const PlayerRef& player, const BattedBallState& ball) {
    const float glove = 0.36f * Stat(player, &PlayerStats::defense) +
                        0.44f * Stat(player, &PlayerStats::catching) +
                        0.2f * Stat(player, &PlayerStats::focus);
    const float difficulty = (ball.lineDrive ? 0.025f : 0.0f) + (ball.deepOutfield ? 0.012f : 0.0f);
    // A glove of 70 gives 0.9785, or 0.9415 on a deep line drive.
    return std::clamp(0.94f + 0.055f * Clamp01(glove / 100.0f) - difficulty, 0.88f, 0.997f);
}

float FieldingErrorProbability(const PlayerRef& player, const BattedBallState& ball) {
    const float glove = 0.42f * Stat(player, &PlayerStats::defense) +
                        0.38f * Stat(player, &PlayerStats::catching) +
                        0.2f * Stat(player, &PlayerStats::focus);
    const bool hardGrounder = ball.grounder && ball.velocity.Length() > kHardGrounderSpeed;
    return std::clamp(0.038f - 0.032f * NormalizedRating(glove) + (hardGrounder ? 0.012f : 0.0f),
                      0.004f, 0.055f);
}

FieldingAttempt TryFieldBall(Defense& defense, BattedBallState& ball) {
    if (!IsLowEnoughToReach(ball)) {
        return {};
    }
    const bool catcherPlays = ball.flyBall && DistanceFromHome(ball.landing) <= kCatcherPopUpRange;
    FielderAgent& nearest = defense.Best(
        [&](const FielderAgent& fielder) {
            return fielder.key != FieldPosition::Catcher || catcherPlays;
        },
        [&](const FielderAgent& fielder) { return Distance(fielder.position, ball.position); });

    const float bonus = CatchRadiusBonus(nearest.player);
    // The bonus counts half in the air: reach runs from 14.5 to 19 units there and from 16 to 25
    // on the ground.
    const float reach = ball.landed ? kFielderCatchRadius + bonus : kAirCatchRadius + 0.5f * bonus;
    if (Distance(nearest.position, ball.position) > reach) {
        return {};
    }
    return {ball.landed ? FieldOnGround(nearest, ball) : CatchInAir(nearest, ball), &nearest};
}
