#include "match/field/planned_play.h"

#include "match/field/defense/ball_chase.h"
#include "match/field/metrics.h"

#include <algorithm>

namespace {

/// Like the players, a ground ball crosses the infield at one and a half times its real speed.
constexpr float kGrounderPace = 1.5f;

/// The pitcher takes only the ground balls that are hit this nearly at him.
constexpr float kComebackerRange = 10.0f;

/// What a fielder's reach saves him of his run to a ball on the ground.
constexpr float kReachSeconds = 0.25f;

/// How long a fielder is under a fly ball before it comes down.
constexpr float kSettleUnderBallSeconds = 0.15f;

float SecondsFromContact(const FielderAgent& fielder, Vec2 point) {
    return BaseballFieldMetrics::ReactionSeconds(fielder.player) + FielderSeconds(fielder, point);
}

/// Ends the ball's run where an infielder can cut it off, at the moment he gets there.
void StageGroundOut(BattedBallState& ball, Defense& defense) {
    const float restDistance = DistanceFromHome(PredictedRetrievePoint(ball));
    const auto meetingPoint = [&](const FielderAgent& fielder) {
        const float depth = Dot(fielder.position - FieldAnchors::kHome, ball.direction);
        return FieldAnchors::kHome + ball.direction * std::min(depth, restDistance);
    };
    const FielderAgent& infielder = defense.Best(
        [&](const FielderAgent& fielder) {
            return fielder.key == FieldPosition::Pitcher
                       ? Distance(fielder.position, meetingPoint(fielder)) <= kComebackerRange
                       : fielder.IsInfielder();
        },
        [&](const FielderAgent& fielder) {
            return SecondsFromContact(fielder, meetingPoint(fielder));
        });

    ball.landing = meetingPoint(infielder);
    const float ballSeconds = DistanceFromHome(ball.landing) /
                              (KmhToUnitsPerSecond(ball.exitVelocityKmh) * kGrounderPace);
    ball.flightTime =
        std::max(ballSeconds, SecondsFromContact(infielder, ball.landing) - kReachSeconds);
    ball.deepOutfield = false;
    // It arrives spent, so that no runner takes it for a ball that will get through.
    ball.velocity = ball.direction * (2.0f * kBallStopSpeed);
}

void StageAirOut(BattedBallState& ball, Defense& defense) {
    const float fielderSeconds =
        SecondsFromContact(BestFielderForBall(defense, ball), ball.landing);
    ball.flightTime = std::max(ball.flightTime, fielderSeconds + kSettleUnderBallSeconds);
}

}  // namespace

void StagePlannedOut(BattedBallState& ball, Defense& defense) {
    if (ball.grounder) {
        StageGroundOut(ball, defense);
    } else {
        StageAirOut(ball, defense);
    }
}

bool OwesPlannedOut(const LivePlay& play) {
    return IsPlannedBallInPlayOut(play.ball) && play.OutsOnPlay() == 0;
}

int PlannedMinimumBase(const BattedBallState& ball, const RunnerAgent& runner) {
    const std::optional<int> batterBase = PlannedBatterTargetBase(ball);
    if (!batterBase || (batterBase == Base::kFirst && !runner.ForcedToAdvance())) {
        return runner.StartBase();
    }
    const int basesOfHit = *batterBase - Base::kBattersBox;
    return std::min(runner.StartBase() + basesOfHit, Base::kHome);
}

bool IsProtectedPlannedHitAdvance(const BattedBallState& ball, const RunnerAgent& runner,
                                  int base) {
    return IsPlannedHit(ball) && base <= PlannedMinimumBase(ball, runner);
}

float PlannedLiveSettleLimit(const BattedBallState& ball) {
    switch (PlannedBatterTargetBase(ball).value_or(Base::kFirst)) {
        case Base::kSecond:
            return 6.5f;
        case Base::kThird:
            return 8.5f;
        case Base::kHome:
            return 15.0f;
        default:
            return 3.2f;
    }
}
