/*
 * Follows a batted ball from contact through its flight to its roll or its way over the fence. A
 * create function settles direction, landing point and rolling speed up front, and StepBall then
 * moves the ball on by one time step. The landed flag divides the phases: before it the ball
 * glides to the fixed landing point, after it the ball rolls or carries on beyond the fence. The
 * other functions answer questions about the same state, such as where to retrieve the ball and
 * whether it can be caught.
 */
#include "match/field/ball/batted_ball.h"

#include "core/numbers.h"
#include "core/random.h"
#include "engine/rules/special_rules.h"

#include <algorithm>

namespace {

constexpr float kShortestFlightSeconds = 0.05f;
constexpr float kDeepOutfieldDepth = 1.34f;
constexpr float kFenceBounceTriggerMargin = 6.0f;
constexpr float kFenceBounceReturnMargin = 32.0f;
constexpr float kCarryOverFenceKmh = 70.0f;

/// The share of its exit speed that a ball still has when it begins to roll.
float RollShare(SharedBattedBallKind kind) {
    switch (kind) {
        case SharedBattedBallKind::GroundBall:
            return 0.72f;
        case SharedBattedBallKind::LineDrive:
            return 0.42f;
        case SharedBattedBallKind::FlyBall:
            break;
    }
    return 0.38f;
}

// The floor of 6 km/h keeps the result above zero, because PredictedRetrievePoint divides by it
// and a rolling ball would otherwise not slow down.
float RollDeceleration(const BattedBallState& ball) {
    return KmhToUnitsPerSecond(std::max(ball.rollDecelKmh, 6.0f)) * kBallVisualScale;
}

// The position depends on elapsed time alone, not on velocity, which is kept for the roll. The
// floor on the flight time prevents a division by zero.
void Fly(BattedBallState& ball) {
    const float progress =
        Clamp01(ball.elapsed / std::max(ball.flightTime, kShortestFlightSeconds));
    ball.position = Lerp(FieldAnchors::kHome, ball.landing, Smooth01(progress));
    if (progress >= 1.0f) {
        ball.landed = true;
        ball.rolling = !ball.clearsFence;
    }
}

void CarryOverFence(BattedBallState& ball, float dt) {
    ball.position +=
        ball.direction * (KmhToUnitsPerSecond(kCarryOverFenceKmh) * kBallVisualScale * dt);
    // A ball from CreateBattedBall that clears the fence lands 34 units beyond it, so this turns
    // true in the first step after landing.
    ball.crossedFence = DistanceFromHome(ball.position) > ball.maxFenceDistance;
}

void Roll(BattedBallState& ball, float dt) {
    ball.position += ball.velocity * dt;
    ball.velocity = MoveTowards(ball.velocity, Vec2{}, RollDeceleration(ball) * dt);

    const Vec2 outward = (ball.position - FieldAnchors::kHome).Normalized();
    const float distance = DistanceFromHome(ball.position);
    const float fence = FenceDistanceAt(outward);
    if (distance < fence - kFenceBounceTriggerMargin) {
        return;
    }
    // The rule is asked once for each ball, at its first contact with the fence. A yes ends the
    // roll on the spot, before the bounce; after a no, later contacts go straight to the bounce.
    if (!ball.automaticDoubleChecked) {
        ball.automaticDoubleChecked = true;
        ball.automaticDouble = BaseballSpecialRules::IsAutomaticDouble(
            /*fairBall=*/true, /*clearsFence=*/false, /*hitFence=*/true, UnitsToMeters(distance));
        if (ball.automaticDouble) {
            ball.Stop();
            return;
        }
    }
    ball.hitFence = true;
    // Puts the ball back 32 units inside the fence, well clear of the 6 unit trigger, so that the
    // next step does not count as another hit.
    ball.position = FieldAnchors::kHome + outward * (fence - kFenceBounceReturnMargin);
    // Mirrors the outward part of the velocity and keeps 45 % of the speed: 10 outward and 4 along
    // the fence become 4.5 inward and 1.8 along.
    ball.velocity = (ball.velocity - outward * (2.0f * Dot(outward, ball.velocity))) * 0.45f;
}

}  // namespace

void BattedBallState::Stop() {
    rolling = false;
    velocity = {};
}

BattedBallState CreateBattedBall(const SharedBattedBallProfile& profile,
                                 std::optional<UnifiedPlateResult> plannedResult) {
    BattedBallState ball;
    ball.direction = SprayDirection(profile.sprayAngleDegrees);
    ball.maxFenceDistance = FenceDistanceAt(ball.direction);
    const Vec2 carriesTo =
        FieldAnchors::kHome + ball.direction * MetersToUnits(profile.carryMeters);
    // A ball that stays in play is held inside the fence with a margin, even if its carry reaches
    // farther.
    ball.landing = profile.clearsFence
                       ? FieldAnchors::kHome + ball.direction * (ball.maxFenceDistance + 34.0f)
                       : ClampInsideFence(carriesTo, 38.0f);
    // This is the speed for the roll after landing: a ground ball hit at 150 km/h starts to roll
    // at 108.
    ball.velocity =
        ball.direction *
        (KmhToUnitsPerSecond(profile.exitVelocityKmh * RollShare(profile.kind)) * kBallVisualScale);
    ball.flightTime = profile.flightSeconds;
    ball.exitVelocityKmh = profile.exitVelocityKmh;
    ball.carryMeters = profile.carryMeters;
    ball.grounder = profile.kind == SharedBattedBallKind::GroundBall;
    ball.lineDrive = profile.kind == SharedBattedBallKind::LineDrive;
    ball.flyBall = profile.kind == SharedBattedBallKind::FlyBall;
    ball.rollDecelKmh = ball.grounder ? 28.0f : 10.0f;
    ball.clearsFence = profile.clearsFence;
    // Judged by the full carry, not by the landing point, which may have been pulled back inside
    // the fence.
    ball.deepOutfield = FieldDepth(carriesTo) > kDeepOutfieldDepth;
    ball.plannedResult = plannedResult;
    return ball;
}

// The bunt rating, shifted by a random amount, sets both distance and pace. A quality of 0.5 lands
// the ball at 7 + 5.5 = 12.5 metres and rolls it at 36.5 km/h. Marking it as a grounder keeps it
// from being caught in the air.
BattedBallState CreateBuntBall(const PlayerRef& batter) {
    const float quality =
        Clamp01(Stat(batter, &PlayerStats::bunt) / 100.0f + Random::Range(-0.16f, 0.14f));
    BattedBallState ball;
    ball.direction = SprayDirection(Random::Range(-28.0f, 28.0f));
    ball.maxFenceDistance = FenceDistanceAt(ball.direction);
    ball.landing = FieldAnchors::kHome + ball.direction * MetersToUnits(7.0f + 11.0f * quality);
    ball.velocity =
        ball.direction * (KmhToUnitsPerSecond(25.0f + 23.0f * quality) * kBallVisualScale);
    ball.flightTime = 0.12f;
    ball.rollDecelKmh = 38.0f;
    ball.grounder = true;
    ball.isBunt = true;
    return ball;
}

// Runs one phase in each call, so the step in which the ball lands does not roll it yet. Once
// stopped, only its elapsed time goes on.
void StepBall(BattedBallState& ball, float dt) {
    ball.elapsed += dt;
    if (!ball.landed) {
        Fly(ball);
    } else if (ball.clearsFence) {
        CarryOverFence(ball, dt);
    } else if (ball.rolling) {
        Roll(ball, dt);
    }
}

float BallHeightUnits(const BattedBallState& ball) {
    if (ball.landed || ball.flightTime <= kShortestFlightSeconds) {
        return 0.0f;
    }
    constexpr float kDrawnShare = 0.55f;
    // The peak grows with the square of the flight time: 4 seconds give 1.225 * 16 = 19.6 metres,
    // of which 55 % is drawn.
    const float freeFlightPeak = MetersToUnits(1.225f * ball.flightTime * ball.flightTime);
    return freeFlightPeak * Arc(Clamp01(ball.elapsed / ball.flightTime)) * kDrawnShare;
}

// Adds the stopping distance v * v / (2 * a) to the play point: a speed of 20 with a deceleration
// of 10 gives 20 units. The result is held inside the fence, and a bounce is not foreseen.
Vec2 PredictedRetrievePoint(const BattedBallState& ball) {
    if (ball.clearsFence) {
        return ball.landing;
    }
    const float speed = ball.velocity.Length();
    const float stoppingDistance = speed * speed / (2.0f * RollDeceleration(ball));
    // After a bounce the velocity no longer follows the original direction, so a landed ball uses
    // its own heading. Near standstill the original direction avoids dividing by almost zero.
    const Vec2 heading = ball.landed && speed > 1.0f ? ball.velocity / speed : ball.direction;
    return ClampInsideFence(PlayPoint(ball) + heading * stoppingDistance, 24.0f);
}

Vec2 PlayPoint(const BattedBallState& ball) {
    return ball.landed ? ball.position : ball.landing;
}

std::optional<int> PlannedBatterTargetBase(const BattedBallState& ball) {
    // A ball without a plan is treated like an out and gives no base.
    switch (ball.plannedResult.value_or(UnifiedPlateResult::BallInPlayOut)) {
        case UnifiedPlateResult::Single:
            return Base::kFirst;
        case UnifiedPlateResult::Double:
            return Base::kSecond;
        case UnifiedPlateResult::Triple:
            return Base::kThird;
        case UnifiedPlateResult::HomeRun:
            return Base::kHome;
        default:
            return std::nullopt;
    }
}

bool IsPlannedHit(const BattedBallState& ball) {
    return PlannedBatterTargetBase(ball).has_value();
}

bool IsPlannedBallInPlayOut(const BattedBallState& ball) {
    // An empty plan does not equal an out, so an unplanned ball is neither a planned hit nor a
    // planned out.
    return ball.plannedResult == UnifiedPlateResult::BallInPlayOut;
}

// A planned hit must not be caught, or the play would contradict its plan. An unplanned ball in
// the air can be.
bool IsCatchable(const BattedBallState& ball) {
    return !ball.landed && !ball.grounder && !ball.clearsFence && !IsPlannedHit(ball);
}

bool BallHitToRightSide(const BattedBallState& ball) {
    return ball.landing.x > FieldAnchors::kSecondBase.x;
}

// Both conditions are fixed when the ball is created, so the answer does not change while it
// moves.
bool BallReachedOutfield(const BattedBallState& ball) {
    return ball.deepOutfield || FieldDepth(ball.landing) > 1.15f;
}
