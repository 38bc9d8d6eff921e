#include "match/field/planned_play.h"

#include "core/lists.h"
#include "match/field/defense/ball_chase.h"
#include "match/field/metrics.h"

#include <algorithm>

namespace {

/// A ground ball crosses the infield at its exit speed, which is too slow for the players' own pace
/// ever to turn two. With a double play on, it is this much sharper.
constexpr float kDoublePlayPace = 2.5f;

/// The pitcher takes only the ground balls that are hit this nearly at him.
constexpr float kComebackerRange = 10.0f;

/// What a fielder's reach saves him of his run to a ball on the ground.
constexpr float kReachSeconds = 0.35f;

/// How long a fielder is under a fly ball before it comes down.
constexpr float kSettleUnderBallSeconds = 0.15f;

/// A ground ball that gets this far is beyond the reach of any infielder.
constexpr float kThroughInfieldDepth = 1.2f;

float SecondsFromContact(const FielderAgent& fielder, Vec2 point) {
    return BaseballFieldMetrics::ReactionSeconds(fielder.player) + FielderSeconds(fielder, point);
}

/// Ends the ball's run where an infielder can cut it off, at the moment he gets there.
void StageGroundOut(BattedBallState& ball, Defense& defense, float pace) {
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
    const float ballSeconds =
        DistanceFromHome(ball.landing) / (KmhToUnitsPerSecond(ball.exitVelocityKmh) * pace);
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

/// An infielder who picked up a planned hit would have to stand and watch the batter run.
void StageGroundHit(BattedBallState& ball) {
    const float stretch = std::max(kThroughInfieldDepth / FieldDepth(ball.landing), 1.0f);
    ball.landing = FieldAnchors::kHome + (ball.landing - FieldAnchors::kHome) * stretch;
}

}  // namespace

void StagePlannedBall(LivePlay& play) {
    BattedBallState& ball = play.ball;
    if (IsPlannedHit(ball) && ball.grounder) {
        StageGroundHit(ball);
    } else if (IsPlannedBallInPlayOut(ball) && ball.grounder) {
        const bool doublePlayIsOn =
            play.board.outs < 2 && Any(play.runners, [](const RunnerAgent& runner) {
                return runner.IsForcedTo(Base::kSecond);
            });
        StageGroundOut(ball, play.defense, doublePlayIsOn ? kDoublePlayPace : 1.0f);
    } else if (IsPlannedBallInPlayOut(ball)) {
        StageAirOut(ball, play.defense);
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
