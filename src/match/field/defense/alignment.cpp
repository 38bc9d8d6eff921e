/*
 * Turns the choice of one fielder for the ball into roles and spots for the men around him.
 * `AssignInitialDefense` picks him at contact and `AssignDynamicDefense` reconsiders him later;
 * both then let `AlignAround` place the support before `AssignBallChaseCandidates` sends the
 * chaser and backup. These steps write straight into the fielders, so where two of them touch the
 * same man the later one wins.
 */
#include "match/field/defense/alignment.h"

#include "core/lists.h"
#include "match/field/defense/ball_chase.h"
#include "match/field/metrics.h"

#include <algorithm>

namespace {

using enum FieldPosition;

constexpr float kSupportFenceMargin = 56.0f;
// Keeps the job from flipping between two men who are almost equally near. With the active chaser
// at 1.50 s, a rival at 1.40 s gets nothing, while one at 1.30 s takes over.
constexpr float kChaserSwitchSeconds = 0.16f;

/// Moves a fielder a share of the way from his spot to the play.
void Shade(FielderAgent& fielder, Vec2 playPoint, float share) {
    // Measured from his home spot, not from where he is now, so repeated calls with one play point
    // give one spot instead of drawing him ever closer.
    const Vec2 spot = Lerp(fielder.home, playPoint, share);
    fielder.target = fielder.IsOutfielder() ? ClampInsideFence(spot, kSupportFenceMargin) : spot;
}

void AssignOutfieldRelayRotation(Defense& defense, const FielderAgent& primary, Vec2 playPoint) {
    const bool leftSide = primary.key == LeftField ||
                          (primary.key == CenterField && playPoint.x < FieldAnchors::kSecondBase.x);
    FielderAgent& cutoff = defense[leftSide ? Shortstop : SecondBase];
    FielderAgent& secondBaseCover = defense[leftSide ? SecondBase : Shortstop];
    defense.currentCutoffKey = cutoff.key;
    defense.currentSecondBaseCoverKey = secondBaseCover.key;

    cutoff.role = LiveDefenseRole::Cutoff;
    cutoff.target = Lerp(playPoint, FieldAnchors::kSecondBase, kCutoffShare);
    defense.SetCover(secondBaseCover.key, Base::kSecond);
    defense.SetCover(FirstBase, Base::kFirst);
    defense.SetCover(ThirdBase, Base::kThird);
    defense.SetCover(Catcher, Base::kHome);
    defense[Pitcher].target = Lerp(FieldAnchors::kPitcherMound, FieldAnchors::kHome, 0.34f);
    for (FielderAgent& fielder : defense.fielders) {
        // Compares addresses, so `primary` has to be a reference into `defense.fielders`, not a
        // copy.
        if (fielder.IsOutfielder() && &fielder != &primary) {
            Shade(fielder, playPoint, 0.34f);
        }
    }
}

/// Moves the cutoff man into line with the base that the lead runner may try next.
void AssignOutfieldAdvanceAlignment(Defense& defense, Vec2 playPoint, const RunnerList& runners) {
    // Starting at first base means that with nobody running past it neither branch below applies
    // and the rotation stands.
    int farthestBase = Base::kFirst;
    for (const RunnerAgent& runner : runners) {
        if (!runner.IsOut() && !runner.IsHome()) {
            farthestBase = std::max(farthestBase, runner.TargetBase());
        }
    }
    if (farthestBase == Base::kSecond) {
        defense.currentCutoffKey = Shortstop;
        defense[Shortstop].target = Lerp(playPoint, FieldAnchors::kThirdBase, kCutoffShare);
        // On a ball to the right side the rotation made the second baseman the cutoff man; he is
        // called back to the bag because the shortstop now goes out.
        defense.SetCover(SecondBase, Base::kSecond);
    } else if (farthestBase > Base::kSecond) {
        defense.currentCutoffKey = playPoint.x < FieldAnchors::kHome.x ? Shortstop : SecondBase;
        defense[*defense.currentCutoffKey].target =
            Lerp(playPoint, FieldAnchors::kHome, kCutoffShare);
    }
}

/// Where a middle infielder goes out to, side by side with the other, on a deep ball.
Vec2 DeepRelaySpot(FieldPosition key, Vec2 playPoint) {
    const Vec2 outward = playPoint - FieldAnchors::kSecondBase;
    // A perpendicular to the line from second base to the ball. Within one unit of the base there
    // is no usable direction, so the x axis stands in. For a ball 200 units from the base the two
    // men end up 68 units out and 32 apart.
    const Vec2 side =
        outward.Length() > 1.0f ? Vec2{-outward.y, outward.x}.Normalized() : Vec2{1.0f, 0.0f};
    return FieldAnchors::kSecondBase + outward * 0.34f + side * (key == Shortstop ? -16.0f : 16.0f);
}

// A man who fits no branch keeps the target he had. `AssignBaseCovers` runs next and may replace a
// spot given here: when the first baseman makes the play, the pitcher goes to first base instead.
void AssignSupportDefense(Defense& defense, const FielderAgent& primary,
                          const BattedBallState& ball) {
    const Vec2 playPoint = PlayPoint(ball);
    const bool shortGrounder = ball.grounder && DistanceFromHome(playPoint) < MetersToUnits(20.0f);
    for (FielderAgent& fielder : defense.fielders) {
        if (&fielder == &primary) {
            continue;
        }
        if (fielder.IsOutfielder()) {
            Shade(fielder, playPoint, 0.38f);
        } else if ((fielder.key == FirstBase || fielder.key == ThirdBase) && shortGrounder) {
            Shade(fielder, playPoint, 0.5f);
        } else if ((fielder.key == Shortstop || fielder.key == SecondBase) && ball.deepOutfield) {
            fielder.target = DeepRelaySpot(fielder.key, playPoint);
        } else if (fielder.key == Pitcher) {
            Shade(fielder, playPoint, shortGrounder ? 0.72f : 0.12f);
        }
    }
}

bool AnybodyRunsTo(const RunnerList& runners, int base) {
    return Any(runners, [base](const RunnerAgent& runner) {
        // A man going from first to third counts for second as well as third; one who stays on
        // second counts for neither.
        return !runner.IsOut() && runner.CurrentBase() < base && runner.TargetBase() >= base;
    });
}

void AssignBaseCovers(Defense& defense, const FielderAgent& primary, const RunnerList& runners) {
    defense.SetCover(Catcher, Base::kHome);
    // No man is given two bases: the shortstop takes second only when the second baseman makes the
    // play, and third only when the third baseman does.
    defense.SetCover(primary.key == FirstBase ? Pitcher : FirstBase, Base::kFirst);
    if (primary.key == SecondBase) {
        defense.SetCover(Shortstop, Base::kSecond);
    } else if (primary.key == Shortstop || AnybodyRunsTo(runners, Base::kSecond)) {
        defense.SetCover(SecondBase, Base::kSecond);
    }
    if (AnybodyRunsTo(runners, Base::kThird)) {
        defense.SetCover(primary.key == ThirdBase ? Shortstop : ThirdBase, Base::kThird);
    }
}

}  // namespace

void AlignAround(Defense& defense, const FielderAgent& primary, const BattedBallState& ball,
                 const RunnerList& runners) {
    if (primary.IsOutfielder()) {
        AssignOutfieldRelayRotation(defense, primary, PlayPoint(ball));
        // Has to follow the rotation, whose cutoff man and target it overwrites when a runner is
        // going past first.
        AssignOutfieldAdvanceAlignment(defense, PlayPoint(ball), runners);
    } else {
        AssignSupportDefense(defense, primary, ball);
        AssignBaseCovers(defense, primary, runners);
    }
}

void AssignInitialDefense(Defense& defense, const BattedBallState& ball,
                          const RunnerList& runners) {
    defense.currentCutoffKey.reset();
    defense.currentSecondBaseCoverKey.reset();
    for (FielderAgent& fielder : defense.fielders) {
        fielder.ResetPlay();
        // Set after `ResetPlay`, which zeroes it.
        fielder.reactionLeft = BaseballFieldMetrics::ReactionSeconds(fielder.player);
    }
    FielderAgent& primary = BestFielderForBall(defense, ball);
    primary.role = LiveDefenseRole::BallChaser;
    primary.target = ClampInsideFence(ball.landing, kChaseFenceMargin);
    defense.activeBallChaser = &primary;
    AlignAround(defense, primary, ball, runners);
    AssignBallChaseCandidates(defense, ball);
}

void AssignDynamicDefense(Defense& defense, const BattedBallState& ball,
                          const RunnerList& runners) {
    // The pointer must not be null here; `AssignInitialDefense` sets it.
    const FielderAgent& active = *defense.activeBallChaser;
    FielderAgent& best = BestLiveBallChaser(defense, ball);
    // An infielder whom the ball has got past loses the job whatever the time margin.
    if (!CanContinueBallChase(active, ball) ||
        LiveChaseEta(active, ball) > LiveChaseEta(best, ball) + kChaserSwitchSeconds) {
        defense.activeBallChaser = &best;
    }
    AlignAround(defense, *defense.activeBallChaser, ball, runners);
    AssignBallChaseCandidates(defense, ball);
}
