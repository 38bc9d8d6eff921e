/*
 * Chooses the base each runner heads for at every stage of a play and leaves the running itself to
 * RunnerAgent. SetInitialRunnerRoutes gives the first targets at contact; the later functions
 * lengthen, shorten or turn round those routes as the ball flies, lands, is picked up or is
 * caught. Most choices set the runner's seconds against the defence's and leave the verdict to
 * LivePlayerAIService. Where a result was planned, PlannedMinimumBase puts a floor under the
 * target, so that the play still ends as planned. Passes over the runners rely on the list having
 * the lead runner first.
 */
#include "match/field/running/running_decisions.h"

#include "core/lists.h"
#include "match/field/defense/ball_chase.h"
#include "match/field/defense/throws.h"
#include "match/field/metrics.h"
#include "match/field/planned_play.h"

#include <algorithm>

namespace {

// On the scale of FieldDepth, not in field units. The ball must land deeper than this; exactly
// 1.72 is not enough.
constexpr float kTripleGapDepth = 1.72f;

/// A runner farther than this from his base at the catch has not tagged up.
constexpr float kTagUpRange = 8.0f;

/// From contact until the fielder has the ball.
float EstimatePickupSeconds(const FielderAgent& fielder, const BattedBallState& ball) {
    // Reaction and running follow one another, so they add up.
    const float run = BaseballFieldMetrics::ReactionSeconds(fielder.player) +
                      FielderSeconds(fielder, PredictedRetrievePoint(ball));
    // The ball flies while the fielder runs, so the longer of the two counts, not their sum. With
    // 3.0 s of flight, a reaction of 0.4 s and a run of 2.0 s give 3.0; a run of 4.0 s gives 4.4.
    return std::max(ball.flightTime, run);
}

// Asked only when PlannedBatterTargetBase has no answer. Both sides are timed from contact, so the
// seconds for second and third can be compared directly.
int DecideBatterTargetBase(LivePlay& play) {
    const BattedBallState& ball = play.ball;
    const FielderAgent& fielder = BestFielderForBall(play.defense, ball);
    const auto defenseSeconds = [&](int base) {
        // The three parts happen in turn: getting the ball, throwing it to the bag, and putting on
        // the tag.
        return EstimatePickupSeconds(fielder, ball) +
               CatchAndThrowSeconds(fielder, PredictedRetrievePoint(ball), GetBase(base)) +
               LiveBaserunningResolutionModel::kTagAllowanceSeconds;
    };
    return LivePlayerAIService::BatterTarget({
        .ballRead = ReadBallForAI(fielder, ball),
        .deepOutfield = ball.deepOutfield,
        .tripleGap = ball.deepOutfield && FieldDepth(ball.landing) > kTripleGapDepth,
        .toSecondSeconds = play.BatterRunner().SecondsForRoute(Base::kSecond),
        .secondDefenseSeconds = defenseSeconds(Base::kSecond),
        .toThirdSeconds = play.BatterRunner().SecondsForRoute(Base::kThird),
        .thirdDefenseSeconds = defenseSeconds(Base::kThird),
    });
}

/// With fewer than two outs a runner who left under a fly ball would be doubled off.
bool MustWaitForCatch(const LivePlay& play) {
    // With two outs a catch would end the half, so there is nothing to go back for and the answer
    // is false however easy the ball.
    return play.board.outs < 2 && IsCatchable(play.ball);
}

int TargetAtContact(const LivePlay& play, const RunnerAgent& runner) {
    const BattedBallState& ball = play.ball;
    const int target = LivePlayerAIService::InitialRunnerTarget({
        .currentBase = runner.CurrentBase(),
        .outs = play.board.outs,
        .forced = runner.ForcedToAdvance(),
        .homeRun = ball.clearsFence,
        .ordinaryFly = ball.flyBall,
        .lineDrive = ball.lineDrive,
        .grounder = ball.grounder,
        .toRightSide = BallHitToRightSide(ball),
        .throughInfield = BallReachedOutfield(ball),
    });
    // On a single even a forced runner may wait to see the ball drop.
    const bool extraBases = PlannedBatterTargetBase(ball) > Base::kFirst;
    // An empty optional compares less than any base, so a ball without a planned target keeps the
    // plain choice. If the plain choice is second but the plan needs the runner on third, he is
    // sent to third.
    return extraBases ? std::max(target, PlannedMinimumBase(ball, runner)) : target;
}

// Only runners who started on a higher base and are not out can block the way. The check reads
// their present targets, so a change made to a lead runner earlier in the same pass already
// counts.
bool NextBaseClearedByLeadRunners(const RunnerList& runners, const RunnerAgent& runner,
                                  int nextBase) {
    return All(runners, [&](const RunnerAgent& lead) {
        if (lead.IsOut() || lead.StartBase() <= runner.StartBase()) {
            return true;
        }
        // A lead runner who has reached home cannot be in the way. Any other is measured from the
        // base he last touched, with the limit converted from metres to field units.
        const bool stillNearBag =
            !lead.IsHome() && Distance(lead.position, GetBase(lead.CurrentBase())) <=
                                  MetersToUnits(LivePlayerAIService::kLeadRunnerCommitMeters);
        return LivePlayerAIService::BaseClearedByLeadRunner(nextBase, lead.CurrentBase(),
                                                            lead.TargetBase(), stillNearBag);
    });
}

/// The fielder whom the runners expect to make the throw.
const FielderAgent& ExpectedThrower(LivePlay& play) {
    // The one who holds the ball comes first. After it has landed the nearest fielder other than
    // the pitcher is expected to get it; before that, the one best placed for the flight.
    if (play.holder) {
        return *play.holder;
    }
    return play.ball.landed
               ? NearestFielderToBall(play.defense, play.ball.position, /*includePitcher=*/false)
               : BestFielderForBall(play.defense, play.ball);
}

/// How long the runners expect the ball to take to a base.
float ExpectedDefenseSeconds(LivePlay& play, const FielderAgent& thrower, int base) {
    const Vec2 from = play.holder ? thrower.position : PredictedRetrievePoint(play.ball);
    // The pickup estimate counts from contact, so the time already gone is taken off. An estimate
    // of 4.5 s with 3.0 s elapsed leaves 1.5; with 5.0 s elapsed it would be negative and counts
    // as 0.
    const float pickup =
        play.holder ? 0.0f
                    : std::max(EstimatePickupSeconds(thrower, play.ball) - play.ball.elapsed, 0.0f);
    const Vec2 bag = GetBase(base);
    // A long throw to third or home goes through a relay man when one can be found, and then costs
    // two catches and two throws. Without one the direct throw below is used, however long it is.
    if (base >= Base::kThird &&
        UnitsToMeters(Distance(from, bag)) > LivePlayerAIService::kRelayMeters) {
        const FielderAgent& cover = CoverForBase(play.defense, base, &thrower);
        if (const FielderAgent* relay = RelayFielderForThrow(play.defense, thrower, base, cover)) {
            return pickup + CatchAndThrowSeconds(thrower, from, relay->position) +
                   CatchAndThrowSeconds(*relay, relay->position, bag);
        }
    }
    return pickup + CatchAndThrowSeconds(thrower, from, bag);
}

// Also used by GiveUpLostExtraBases, for a base the runner is already heading to; "next" means the
// base being weighed, not always one beyond his target.
bool ShouldAttemptNextBase(LivePlay& play, const RunnerAgent& runner, int nextBase) {
    if (play.ball.clearsFence) {
        return true;
    }
    const FielderAgent& thrower = ExpectedThrower(play);
    const LiveBallRead read = ReadBallForAI(thrower, play.ball);
    const bool firstToThird = runner.StartBase() == Base::kFirst && nextBase == Base::kThird &&
                              read == LiveBallRead::ControlledOutfieldSingle;
    // A runner from first waits on such a single until somebody holds the ball. Only then is third
    // weighed, by a rule of its own further down.
    if (firstToThird && !play.holder) {
        return false;
    }
    // While the ball is loose, a runner who has come to the end of his run is charged extra time
    // for setting off again. One still running is not.
    const bool mustRestart = !play.holder && runner.ArrivedAtTarget();
    const LiveRunnerDecision decision{
        .runner = runner.player,
        .batterRunner = runner.IsBatter(),
        .forced = runner.IsForcedTo(nextBase),
        .nextBase = nextBase,
        .outs = play.board.outs,
        .runnerSeconds = runner.SecondsForRoute(nextBase) +
                         (mustRestart ? LivePlayerAIService::kRestartFromStopSeconds : 0.0f),
        .defenseSeconds = ExpectedDefenseSeconds(play, thrower, nextBase),
        .ballRead = read,
        .mentality = play.mentality,
        .inning = play.board.inning,
        .scoreDiff = play.board.BattingLead(),
    };
    if (firstToThird) {
        // How far to the side of home the ball landed, with 35 metres as 1. A landing 17.5 metres
        // towards negative x gives -0.5; the value is not clamped here.
        const float fieldSide =
            (play.ball.landing.x - FieldAnchors::kHome.x) / MetersToUnits(35.0f);
        return LivePlayerAIService::ShouldTakeThirdOnControlledSingle(decision, fieldSide);
    }
    return LivePlayerAIService::ShouldAdvance(decision);
}

bool MayExtend(const LivePlay& play, const RunnerAgent& runner) {
    // The batter of a planned result was sent to the end of his run at contact.
    const bool batterMustStop = runner.IsBatter() && (!play.ball.landed || play.ball.plannedResult);
    // A target below home also guarantees that the base after it exists, which ExtendRunnerRoutes
    // counts on.
    return !batterMustStop && runner.CanConsiderExtension() && runner.TargetBase() < Base::kHome;
}

// True only on the last leg, and only when he is nearer to the target than to the base before it.
// A runner bound for third who has last touched first is never past halfway, wherever he is.
bool IsPastHalfwayToTarget(const RunnerAgent& runner) {
    const int target = runner.TargetBase();
    return runner.CurrentBase() + 1 >= target && Distance(runner.position, GetBase(target)) <
                                                     Distance(runner.position, GetBase(target - 1));
}

/// Ends a run at a base that the runner has not gone beyond.
void PullUpAt(RunnerAgent& runner, int base) {
    // SetAdvanceRoute only sends a runner ahead. One who has touched this base and left it has to
    // be sent back, or he would stop between the bags.
    if (base == runner.CurrentBase() && !IsRunnerOnBag(runner, base)) {
        runner.ReturnToBase(base);
    } else {
        runner.SetAdvanceRoute(base);
    }
}

}  // namespace

void SetInitialRunnerRoutes(LivePlay& play) {
    for (RunnerAgent& runner : play.runners) {
        if (runner.IsBatter()) {
            // A planned target is followed as it stands; the timing estimate is only for a ball
            // that has none.
            const std::optional<int> planned = PlannedBatterTargetBase(play.ball);
            runner.SetAdvanceRoute(planned ? *planned : DecideBatterTargetBase(play));
        } else if (MustWaitForCatch(play)) {
            // This comes before any thought of force: a forced runner goes back too while the ball
            // may still be caught.
            runner.ReturnToStartBase();
        } else {
            runner.SetAdvanceRoute(TargetAtContact(play, runner));
            // From a standstill too few would score on a hit, compared with a simulated game.
            if (IsPlannedHit(play.ball) && runner.IsAdvancing()) {
                runner.GiveRunningStart();
            }
        }
    }
}

void HoldBatterAtFirstOnControlledSingle(LivePlay& play) {
    RunnerAgent* batter = FindWhere(play.runners, &RunnerAgent::IsBatter);
    if (!batter || batter->IsOut() || batter->IsHome()) {
        return;
    }
    const int safeBase = LivePlayerAIService::SafeHoldBase(
        batter->StartBase(), batter->CurrentBase(), batter->ForcedToAdvance());
    // The planned minimum can lie beyond the safe base, and then it wins: a safe base of first and
    // a minimum of second hold him at second.
    const int holdBase = std::max(safeBase, PlannedMinimumBase(play.ball, *batter));
    // If he has not yet touched the base he keeps running to it. If he has, he may have rounded
    // it, so he is brought back.
    if (batter->CurrentBase() < holdBase) {
        batter->SetAdvanceRoute(holdBase);
    } else {
        batter->ReturnToBase(holdBase);
    }
}

void HoldFirstBaseRunnerAtSecondUntilPickup(LivePlay& play) {
    for (RunnerAgent& runner : play.runners) {
        // Second is the least he is allowed. With a planned minimum of third, a runner on his way
        // home is stopped at third, and one bound for third is left alone.
        const int holdBase = std::max(Base::kSecond, PlannedMinimumBase(play.ball, runner));
        if (runner.StartBase() == Base::kFirst && !runner.IsOut() &&
            runner.TargetBase() > holdBase) {
            runner.SetAdvanceRoute(holdBase);
        }
    }
}

bool FlyBallWillDrop(const LivePlay& play) {
    const BattedBallState& ball = play.ball;
    const float flightLeft = ball.flightTime - ball.elapsed;
    // A ball that must be waited for never counts as dropping, and nothing is decided until the
    // last 1.6 seconds of flight.
    if (ball.landed || !ball.flyBall || flightLeft > 1.6f || MustWaitForCatch(play)) {
        return false;
    }
    // The active chaser must be set by the time a fly is this close to landing.
    const FielderAgent& chaser = *play.defense.activeBallChaser;
    // The fielder has to be late by more than a quarter of a second. With 1.0 s of flight left,
    // 0.3 s of reaction and a run of 1.1 s make 1.4, more than 1.25, so it drops; a run of 0.9 s
    // makes 1.2, and the runners stay.
    return std::max(chaser.reactionLeft, 0.0f) + FielderSeconds(chaser, ball.landing) >
           flightLeft + 0.25f;
}

void ReleaseFlyRunners(LivePlay& play) {
    for (RunnerAgent& runner : play.runners) {
        if (!runner.IsBatter() && !runner.IsOut()) {
            // One base beyond the last he touched, but not past home. The plan may then ask for
            // more.
            const int oneBaseOn = std::min(runner.CurrentBase() + 1, Base::kHome);
            runner.SetAdvanceRoute(std::max(oneBaseOn, PlannedMinimumBase(play.ball, runner)));
        }
    }
}

void ExtendRunnerRoutes(LivePlay& play) {
    if (MustWaitForCatch(play)) {
        return;
    }
    // The lead runner decides first. If he adds a base, the runner behind him can find the way
    // cleared in this same pass.
    for (RunnerAgent& runner : play.runners) {
        // Worked out before the check that it exists; MayExtend comes first in the condition, so a
        // base beyond home is never weighed.
        const int nextBase = runner.TargetBase() + 1;
        if (MayExtend(play, runner) &&
            NextBaseClearedByLeadRunners(play.runners, runner, nextBase) &&
            ShouldAttemptNextBase(play, runner, nextBase)) {
            runner.AppendBase();
        }
    }
    KeepTrailingRunnersBehindLeadRunners(play.runners);
}

void GiveUpLostExtraBases(LivePlay& play) {
    if (!IsPlannedHit(play.ball)) {
        return;
    }
    for (RunnerAgent& runner : play.runners) {
        // Bases are given up one at a time and each shorter run is weighed anew. A runner between
        // first and second who loses third is next asked about second, and losing that too he
        // turns back to first. The loop never goes below the planned minimum.
        while (runner.IsAdvancing() &&
               runner.TargetBase() > PlannedMinimumBase(play.ball, runner) &&
               !IsPastHalfwayToTarget(runner) &&
               !ShouldAttemptNextBase(play, runner, runner.TargetBase())) {
            PullUpAt(runner, runner.TargetBase() - 1);
        }
    }
}

void KeepTrailingRunnersBehindLeadRunners(RunnerList& runners) {
    int limit = Base::kHome;
    for (RunnerAgent& runner : runners) {
        if (runner.IsOut()) {
            continue;
        }
        // The base he cannot be kept short of: his own, or the one after it when he is forced.
        const int ownBase = runner.StartBase() + (runner.ForcedToAdvance() ? 1 : 0);
        // A route is only ever shortened, and never to behind his own base or the last one he
        // touched. If the limit is second, a runner from first bound for third pulls up at second;
        // a limit of first would leave him alone if he were forced.
        if (limit < runner.TargetBase() && limit >= ownBase && limit >= runner.CurrentBase()) {
            PullUpAt(runner, limit);
        }
        // Taken after any pull-up, so the next runner is bound by the shortened route. Runners who
        // are out were skipped and limit nobody.
        limit = std::min(limit, LivePlayerAIService::TrailingRunnerLimitBase(runner.TargetBase()));
    }
}

// Needs a fielder holding the ball, because his arm enters into every runner's choice.
void SetTagUpRoutes(LivePlay& play) {
    const float arm = Stat(play.holder->player, &PlayerStats::arm);
    for (RunnerAgent& runner : play.runners) {
        // The catch puts the batter out, so nobody behind pushes the runners on any longer.
        runner.LiftForce();
        // Measured from the base he started on, since that is the one he must have touched again
        // after the catch.
        if (Distance(runner.position, GetBase(runner.StartBase())) > kTagUpRange) {
            runner.ReturnToStartBase();
        } else {
            runner.SetAdvanceRoute(LivePlayerAIService::TagUpTarget(
                runner.player, runner.StartBase(), FieldDepth(play.ball.landing), arm));
        }
    }
    KeepTrailingRunnersBehindLeadRunners(play.runners);
}
