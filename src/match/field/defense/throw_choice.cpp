/*
 * Decides where the holder of the ball throws: freely, for an out the plan demands, or only to
 * hold the runners. Small finders each build a candidate through `ThrowAt` or return nothing, and
 * the public choosers ask them in a fixed order and stop at the first that passes. `play.holder`
 * is dereferenced without a test, so a fielder must have the ball before a throw is chosen. The
 * result points at agents in the play's defence and runner list and lasts only as long as they do.
 */
#include "match/field/defense/throw_choice.h"

#include "core/lists.h"
#include "match/field/defense/ball_chase.h"
#include "match/field/defense/throws.h"
#include "match/field/planned_play.h"

#include <algorithm>

namespace {

using LivePlayerAIService::ShouldAttemptOut;

// The cover may be the holder himself, as when the catcher has the ball and the base is home. The
// time estimate then counts no throw.
DefensiveThrow ThrowAt(LivePlay& play, RunnerAgent& runner, int base) {
    return {.canRetireRunner = true,
            .baseIndex = base,
            .cover = &CoverForBase(play.defense, base, play.holder),
            .runner = &runner};
}

float DefenseSeconds(const LivePlay& play, const DefensiveThrow& attempt, bool forcePlay) {
    return EstimatedDefenseSeconds(*play.holder, *attempt.cover, attempt.baseIndex, forcePlay);
}

// The batting side's lead is negated so that the score is seen from the fielding side: two runs
// behind goes in as -2.
float Priority(const LivePlay& play, const DefensiveThrow& attempt, bool forcePlay) {
    return LivePlayerAIService::ThrowPriority({
        .targetBase = attempt.baseIndex,
        .outs = play.board.outs,
        .forcePlay = forcePlay,
        .batterRunner = attempt.runner->IsBatter(),
        .runnerSeconds = attempt.runner->SecondsToBase(attempt.baseIndex),
        .throwSeconds = DefenseSeconds(play, attempt, forcePlay),
        .inning = play.board.inning,
        .scoreDiff = -play.board.BattingLead(),
    });
}

/// How long the runner must still need to the base for the out to be beyond doubt.
float SureOutSeconds(const LivePlay& play, const DefensiveThrow& attempt) {
    return DefenseSeconds(play, attempt, attempt.runner->IsForcedTo(attempt.baseIndex)) +
           kSureOutSeconds;
}

// An empty attempt is simply not a sure out, so callers can pass on what a finder returned
// unchecked. A runner who needs exactly the limit still counts as beaten.
bool IsSureOut(const LivePlay& play, const std::optional<DefensiveThrow>& attempt) {
    return attempt &&
           attempt->runner->SecondsToBase(attempt->baseIndex) >= SureOutSeconds(play, *attempt);
}

// Weighed as a tag play whether or not the runner is forced home.
std::optional<DefensiveThrow> PlayAtThePlate(LivePlay& play) {
    RunnerAgent* runner = AdvancingRunnerForBase(play, Base::kHome);
    if (!runner) {
        return std::nullopt;
    }
    const DefensiveThrow attempt = ThrowAt(play, *runner, Base::kHome);
    return ShouldAttemptOut(Priority(play, attempt, /*forcePlay=*/false)) ? std::optional(attempt)
                                                                          : std::nullopt;
}

// Applies only to a bunt that the pitcher has fielded, with the runner from second still short of
// third.
std::optional<DefensiveThrow> BuntPlayAtThird(LivePlay& play) {
    RunnerAgent* runner = FindWhere(play.runners, [](const RunnerAgent& candidate) {
        return candidate.StartBase() == Base::kSecond && candidate.CurrentBase() == Base::kSecond &&
               candidate.IsAdvancing();
    });
    if (!runner || !play.ball.isBunt || play.holder->key != FieldPosition::Pitcher) {
        return std::nullopt;
    }
    const DefensiveThrow attempt = ThrowAt(play, *runner, Base::kThird);
    // Here the plain margin in seconds is judged instead of a priority: a runner who needs 2.0 s
    // against a defence that needs 1.6 s gives 0.4.
    const float lead =
        runner->SecondsToBase(Base::kThird) - DefenseSeconds(play, attempt, /*forcePlay=*/false);
    return ShouldAttemptOut(lead) ? std::optional(attempt) : std::nullopt;
}

bool MayThrowAt(const LivePlay& play, const RunnerAgent& runner, int base) {
    if (!runner.IsAdvancing() || IsProtectedPlannedHitAdvance(play.ball, runner, base)) {
        return false;
    }
    // An out on the batter at first is tried only on a grounder held by an infielder or the
    // battery. A ball held in the outfield is too late for it.
    if (runner.IsBatter() && base == Base::kFirst) {
        return play.ball.grounder && !play.holder->IsOutfielder();
    }
    return !(runner.IsBatter() && base == Base::kSecond &&
             ReadBallForAI(*play.holder, play.ball) == LiveBallRead::OutfieldGap);
}

// Compares the next base of each running man. A tie keeps the runner found earlier, so priorities
// of 0.5, 0.8 and 0.8 pick the second. The starting 0 is no threshold, because the first
// acceptable attempt is taken whatever its priority.
std::optional<DefensiveThrow> BestOfAllRunners(LivePlay& play) {
    std::optional<DefensiveThrow> best;
    float bestPriority = 0.0f;
    for (RunnerAgent& runner : play.runners) {
        const int base = runner.NextBaseForThrow();
        if (!MayThrowAt(play, runner, base)) {
            continue;
        }
        const DefensiveThrow attempt = ThrowAt(play, runner, base);
        const float priority = Priority(play, attempt, runner.IsForcedTo(base));
        if (ShouldAttemptOut(priority) && (!best || priority > bestPriority)) {
            best = attempt;
            bestPriority = priority;
        }
    }
    return best;
}

// No timing is weighed here; the caller must still test whether the out is sure.
std::optional<DefensiveThrow> ForceOfLeadRunner(LivePlay& play) {
    RunnerAgent* lead = FindWhere(play.runners, [](const RunnerAgent& runner) {
        return !runner.IsBatter() && runner.IsAdvancing() &&
               runner.IsForcedTo(runner.NextBaseForThrow());
    });
    return lead ? std::optional(ThrowAt(play, *lead, lead->NextBaseForThrow())) : std::nullopt;
}

/// The batter if he is still running, or else the last runner who is.
std::optional<DefensiveThrow> PlayOnTrailingRunner(LivePlay& play) {
    // The batter stands at the back of the list, so the search from the back meets him first.
    const auto runner = std::find_if(play.runners.rbegin(), play.runners.rend(),
                                     std::mem_fn(&RunnerAgent::IsAdvancing));
    return runner == play.runners.rend()
               ? std::nullopt
               : std::optional(ThrowAt(play, *runner, runner->NextBaseForThrow()));
}

}  // namespace

// The order matters: an acceptable play at the plate wins even if a throw elsewhere would score a
// higher priority.
std::optional<DefensiveThrow> ChooseThrow(LivePlay& play) {
    for (const auto choose : {PlayAtThePlate, BuntPlayAtThird, BestOfAllRunners}) {
        if (const auto attempt = choose(play)) {
            return attempt;
        }
    }
    return std::nullopt;
}

// A choice that is good enough in free play is not good enough here: the first two finders count
// only if the out is beyond doubt. Failing both, the last running man is slowed until the out is
// certain, and with nobody running there is no throw.
std::optional<DefensiveThrow> ChoosePlannedOutThrow(LivePlay& play) {
    for (const auto choose : {ChooseThrow, ForceOfLeadRunner}) {
        if (const auto attempt = choose(play); IsSureOut(play, attempt)) {
            return attempt;
        }
    }
    const std::optional<DefensiveThrow> attempt = PlayOnTrailingRunner(play);
    if (attempt) {
        // The pace uses the same sum that `IsSureOut` compares against, so the two must stay in
        // step.
        attempt->runner->PaceToBase(attempt->baseIndex, SureOutSeconds(play, *attempt));
    }
    return attempt;
}

std::optional<DefensiveThrow> ChooseHoldThrow(LivePlay& play) {
    if (!play.ball.deepOutfield && !play.holder->IsOutfielder()) {
        return std::nullopt;
    }
    RunnerAgent* lead = FindWhere(play.runners, [](const RunnerAgent& runner) {
        return !runner.IsOut() && !runner.IsHome();
    });
    if (!lead) {
        return std::nullopt;
    }
    // Aims one base beyond the lead runner's target. A target of first (0) gives second (1), while
    // a target of home (3) would give 4 and is clamped back to 3.
    DefensiveThrow hold =
        ThrowAt(play, *lead, std::clamp(lead->TargetBase() + 1, Base::kSecond, Base::kHome));
    hold.canRetireRunner = false;
    // A holder who covers that base himself has nobody to throw to.
    return hold.cover == play.holder ? std::nullopt : std::optional(hold);
}

RunnerAgent* AdvancingRunnerForBase(LivePlay& play, int base) {
    // Nobody overtakes, so the first in the list is the first to arrive.
    return FindWhere(play.runners, [&](const RunnerAgent& runner) {
        // Matches bases the runner has yet to reach, up to and including his target: going from
        // first (0) to third (2), he is found for 1 and 2 but not for 0 or 3.
        return !runner.IsOut() && runner.CurrentBase() < base && base <= runner.TargetBase() &&
               !IsProtectedPlannedHitAdvance(play.ball, runner, base);
    });
}
