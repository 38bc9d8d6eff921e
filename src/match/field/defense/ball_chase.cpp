/*
 * Decides who goes after the ball and where he runs to meet it. Fielders are ranked by time: at
 * contact to the landing point, afterwards by `LiveChaseEta`, which measures the run to each man's
 * own `ChaseTarget`. `AssignBallChaseCandidates` turns the ranking into roles and targets; it
 * expects the base covers to be handed out already and, once the ball is down, `activeBallChaser`
 * to be set.
 */
#include "match/field/defense/ball_chase.h"

#include "match/field/metrics.h"

#include <algorithm>

namespace {

/// Infielders leave a ball to the outfield when it comes down deeper than this.
constexpr float kInfielderRangeDepth = 1.13f;

bool MayChase(const FielderAgent& fielder, const BattedBallState& ball) {
    if (fielder.key == FieldPosition::Catcher) {
        return !ball.grounder && DistanceFromHome(ball.landing) <= kCatcherPopUpRange;
    }
    return CanContinueBallChase(fielder, ball);
}

// `Defense::Best` needs somebody eligible. The filters used with this let outfielders through,
// less at most the one already chosen as chaser, so a candidate is left.
template <typename Eligible>
FielderAgent& Quickest(Defense& defense, const BattedBallState& ball, Eligible eligible) {
    return defense.Best(eligible,
                        [&](const FielderAgent& fielder) { return LiveChaseEta(fielder, ball); });
}

/// Behind the catch of a routine fly, on the side that the fielder comes from.
Vec2 BackupSpot(const FielderAgent& fielder, const BattedBallState& ball) {
    const bool leftSide =
        fielder.key == FieldPosition::Shortstop || fielder.key == FieldPosition::ThirdBase;
    const Vec2 side = Distance(fielder.home, ball.landing) > 1.0f
                          ? (fielder.home - ball.landing).Normalized()
                          : Vec2{leftSide ? -1.0f : 1.0f, 0.0f};
    return ClampInsideFence(ball.landing + side * 32.0f, kChaseFenceMargin);
}

}  // namespace

FielderAgent& BestFielderForBall(Defense& defense, const BattedBallState& ball) {
    const bool infieldersInRange = FieldDepth(ball.landing) <= kInfielderRangeDepth;
    return defense.Best(
        [&](const FielderAgent& fielder) {
            return fielder.IsOutfielder() || (fielder.IsInfielder() && infieldersInRange);
        },
        [&](const FielderAgent& fielder) {
            return FielderSeconds(fielder, ball.landing) +
                   BaseballFieldMetrics::ReactionSeconds(fielder.player);
        });
}

Vec2 ChaseTarget(const FielderAgent& fielder, const BattedBallState& ball) {
    if (!ball.landed) {
        return ball.grounder && fielder.IsOutfielder()
                   ? PredictedRetrievePoint(ball)
                   : ClampInsideFence(ball.landing, kChaseFenceMargin);
    }
    if (ball.rolling && ball.velocity.Length() >= 1.0f) {
        // Aims ahead of a rolling ball by 0.46 of the time he needs to reach it. A man 1 s away
        // from a ball rolling at 100 units a second aims 46 units ahead; the cap holds the lead to
        // 0.575 s.
        const float leadSeconds = 0.46f * std::min(FielderSeconds(fielder, ball.position), 1.25f);
        return ClampInsideFence(ball.position + ball.velocity * leadSeconds, kChaseFenceMargin);
    }
    // A ball at rest may lie by the fence. The chase margin of 46 could stop him out of reach of
    // it, since the longest reach on the ground is 25 units.
    return ClampInsideFence(ball.position, 4.0f);
}

float LiveChaseEta(const FielderAgent& fielder, const BattedBallState& ball) {
    // `Step` can leave the reaction time slightly below zero, which must not count as a head
    // start.
    return std::max(fielder.reactionLeft, 0.0f) +
           FielderSeconds(fielder, ChaseTarget(fielder, ball));
}

bool CanContinueBallChase(const FielderAgent& fielder, const BattedBallState& ball) {
    if (!fielder.IsInfielder() || !ball.landed || !ball.rolling) {
        return true;
    }
    const Vec2 toBall = ball.position - fielder.position;
    const bool outOfReach = toBall.Length() > MetersToUnits(5.0f);
    // Faster than 9.6 units a second and heading within about 72 degrees of straight away from
    // him.
    const bool rollingAway = ball.velocity.Length() > 1.6f * kBallStopSpeed &&
                             Dot(ball.velocity.Normalized(), toBall.Normalized()) > 0.3f;
    const bool behindHim =
        DistanceFromHome(ball.position) > DistanceFromHome(fielder.position) + MetersToUnits(2.5f);
    // All three must hold, so a slow or nearby ball stays his even when it is behind him.
    return !(outOfReach && rollingAway && behindHim);
}

FielderAgent& BestLiveBallChaser(Defense& defense, const BattedBallState& ball) {
    return Quickest(defense, ball,
                    [&](const FielderAgent& fielder) { return MayChase(fielder, ball); });
}

void AssignBallChaseCandidates(Defense& defense, const BattedBallState& ball) {
    // Once an outfielder has the chase of a ball that is down, infielders are no longer candidates
    // and keep their relay and base jobs.
    const bool outfieldersOnly = ball.landed && defense.activeBallChaser->IsOutfielder();
    const auto eligible = [&](const FielderAgent& fielder) {
        return outfieldersOnly ? fielder.IsOutfielder() : MayChase(fielder, ball);
    };

    FielderAgent& chaser = Quickest(defense, ball, eligible);
    chaser.role = LiveDefenseRole::BallChaser;
    chaser.target = ChaseTarget(chaser, ball);

    FielderAgent& backup = Quickest(defense, ball, [&](const FielderAgent& fielder) {
        return &fielder != &chaser && eligible(fielder);
    });
    const bool routineFly = ball.flyBall && !ball.deepOutfield;
    // A ground ball is thrown at once, so nobody leaves a base for it unless it is his.
    if (!ball.grounder || backup.role != LiveDefenseRole::BaseCover) {
        // The role tested above comes from `AlignAround`. On a ball in the air even a man covering
        // a base may be pulled off as backup.
        backup.role = LiveDefenseRole::Backup;
        backup.target = routineFly ? BackupSpot(backup, ball) : ChaseTarget(backup, ball);
    }

    if (ball.grounder && !chaser.IsOutfielder() && !backup.IsOutfielder()) {
        FielderAgent& outfielder = Quickest(
            defense, ball, [](const FielderAgent& fielder) { return fielder.IsOutfielder(); });
        outfielder.role = LiveDefenseRole::Backup;
        // With the chaser 0.9 s away, an outfielder at 1.4 s runs for the ball; one at 1.5 s keeps
        // the spot he already has.
        if (LiveChaseEta(outfielder, ball) <= LiveChaseEta(chaser, ball) + 0.55f) {
            outfielder.target = ChaseTarget(outfielder, ball);
        }
    }
}

LiveBallRead ReadBallForAI(const FielderAgent& fielder, const BattedBallState& ball) {
    // Judged from his home spot, so his own running does not change the read.
    return LivePlayerAIService::ReadBall(ball.clearsFence, ball.hitFence, fielder.IsOutfielder(),
                                         DistanceFromHome(ball.landing),
                                         DistanceFromHome(fielder.home));
}

bool IsOutfieldSingleInFront(const FielderAgent& fielder, const BattedBallState& ball) {
    return ReadBallForAI(fielder, ball) == LiveBallRead::ControlledOutfieldSingle;
}
