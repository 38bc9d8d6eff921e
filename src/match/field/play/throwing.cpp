/*
 * Moves a fielded ball to a base, a cutoff man or a stray point, one frame at a time, and plays
 * the attempt at an out that follows. Control hangs on play.holder: a throw empties it, and a
 * receiver who gets to the ball fills it again. PlayThrows takes a plan from NextThrow, and
 * ExecuteThrow turns it into an unassisted play, a wild throw, a throw for an out or one to hold
 * the runners. ExecuteThrow needs a holder on entry.
 */
#include "match/field/play/throwing.h"

#include "core/random.h"
#include "match/field/defense/alignment.h"
#include "match/field/defense/ball_chase.h"
#include "match/field/defense/throws.h"
#include "match/field/metrics.h"
#include "match/field/planned_play.h"
#include "match/field/running/running_decisions.h"
#include "match/live/live_game.h"
#include "match/live/scoring.h"

#include <algorithm>
#include <cmath>

namespace {

namespace Race = LiveBaserunningResolutionModel;

constexpr int kMostThrows = 3;
constexpr float kOneHopMeters = 52.0f;

bool ReceiverHasBall(const FielderAgent& receiver, Vec2 ball) {
    return Distance(receiver.position, ball) <= kFielderCatchRadius;
}

/// Where a thrown ball is when `time`, a share of its flight, has passed.
BallMarker ThrownBall(Vec2 from, Vec2 to, float time) {
    // The exponent below grows from 1.05 at 25 m or less to 1.28 at 90 m or more. Halfway through
    // its time the short throw has covered about 52% of the way and the long one about 59%.
    const float length = Distance(from, to);
    const float meters = UnitsToMeters(length);
    // A long throw leaves the hand fast and slows toward the target.
    const float progress =
        1.0f - std::pow(1.0f - time, 1.05f + 0.23f * Clamp01((meters - 25.0f) / 65.0f));
    // Above 52 m the ball comes down at 74% of its time and then takes a hop a fifth as high. For
    // a shorter throw `bounce` is 1, so with `time` at most 1 the division by 1 - bounce is not
    // reached.
    const float bounce = meters > kOneHopMeters ? 0.74f : 1.0f;
    const float lift =
        time <= bounce ? Arc(time / bounce) : 0.2f * Arc((time - bounce) / (1.0f - bounce));
    return {Lerp(from, to, progress), lift * std::min(0.1f * length, 34.0f)};
}

Routine WaitForReceiver(LiveGame& game, FielderAgent& receiver, Vec2 ball, float limitSeconds) {
    for (float elapsed = 0.0f; elapsed < limitSeconds && !ReceiverHasBall(receiver, ball);
         elapsed += kStepSeconds) {
        game.field.StepPlayers();
        co_await NextFrame();
    }
}

/// Throws from the holder to a point, where the receiver becomes the holder if he gets there.
Routine ThrowToReceiver(LiveGame& game, LivePlay& play, FielderAgent& receiver, Vec2 aim) {
    // The holder is cleared before the first wait, so nobody has the ball during the flight, and a
    // missed catch leaves the play without a holder.
    const FielderAgent& thrower = *std::exchange(play.holder, nullptr);
    receiver.target = aim;
    // He waits for a late cover rather than throw to an empty base.
    const float coverLateBy =
        (Distance(receiver.position, aim) - kFielderCatchRadius) / receiver.speedUnitsPerSecond -
        ThrowSeconds(thrower.player, thrower.position, aim);
    // With a cover 3.0 s short of catching range and a flight of 1.8 s, the thrower holds on for
    // 1.2 s unless his own exchange takes longer. A cutoff man gets no such wait.
    const float exchangeSeconds =
        std::max(BaseballFieldMetrics::ExchangeSeconds(thrower.player),
                 receiver.role == LiveDefenseRole::Cutoff ? 0.0f : coverLateBy);
    for (float elapsed = 0.0f; elapsed < exchangeSeconds; elapsed += kStepSeconds) {
        game.field.StepPlayers();
        co_await NextFrame();
    }

    // Position and flight time are read after the wait, since the steps above may have moved the
    // thrower.
    const Vec2 from = thrower.position;
    const float flightSeconds = ThrowSeconds(thrower.player, from, aim);
    for (float elapsed = kStepSeconds; elapsed < flightSeconds; elapsed += kStepSeconds) {
        game.field.StepPlayers();
        game.field.ball = ThrownBall(from, aim, elapsed / flightSeconds);
        co_await NextFrame();
    }
    // The loop ends short of the full flight, so the ball is put on the aim exactly.
    game.field.ShowBall(aim);

    co_await WaitForReceiver(game, receiver, aim,
                             std::min(FielderSeconds(receiver, aim) + 0.35f, 2.5f));
    if (ReceiverHasBall(receiver, aim)) {
        play.TakePossession(receiver);
    }
}

Routine ThrowAwayFromTarget(LiveGame& game, const FielderAgent& thrower, Vec2 target) {
    const Vec2 from = thrower.position;
    const Vec2 missDirection = SprayDirection(Random::Range(0.0f, 360.0f));
    const Vec2 missPoint = target + missDirection * Random::Range(22.0f, 42.0f);
    const float flightSeconds = ThrowSeconds(thrower.player, from, missPoint);
    for (float elapsed = kStepSeconds; elapsed < flightSeconds; elapsed += kStepSeconds) {
        game.field.StepPlayers();
        const float progress = Smooth01(elapsed / flightSeconds);
        game.field.ShowBall(Lerp(from, missPoint, progress), 18.0f * Arc(progress));
        co_await NextFrame();
    }
    game.field.ShowBall(missPoint);
}

Routine ThrowWild(LiveGame& game, LivePlay& play, DefensiveThrow plan) {
    // Nobody takes up the ball in this routine, so the holder stays null and PlayThrows stops
    // after it.
    const FielderAgent& thrower = *std::exchange(play.holder, nullptr);
    // An error counts as a fielding error if it lets the batter reach first or costs an out the
    // play still owes. Any other wild throw sets only errorOccurred, and leaves an earlier
    // fieldingError mark standing.
    const bool letsBatterReach =
        (plan.runner->IsBatter() && plan.baseIndex == Base::kFirst) || OwesPlannedOut(play);
    play.ball.errorOccurred = true;
    play.ball.fieldingError |= letsBatterReach;
    game.box.ChargeError(thrower.player);
    co_await ThrowAwayFromTarget(game, thrower, GetBase(plan.baseIndex));
    game.ui.ShowComment(fmt::format("{}의 송구가 빗나갑니다. 주자들이 틈을 놓치지 않습니다.",
                                    NameOf(thrower.player)));
}

void RetireRunner(LiveGame& game, RunnerAgent& runner, int base) {
    // MarkOut comes first because it settles whether the out was a force, which picks the message.
    runner.MarkOut(base);
    RecordOut(game);
    game.ui.ShowComment(
        runner.OutWasForce()
            ? fmt::format("{}에서 포스 플레이입니다. 수비가 베이스를 먼저 밟아 주자를 잡아냅니다.",
                          BaseName(base))
            : fmt::format("{}에서 태그 플레이입니다. 송구를 받은 수비수가 주자를 태그합니다.",
                          BaseName(base)));
}

/// The holder goes for the bag on a force, and otherwise for the runner.
Routine TryRetireRunnerAtBase(LiveGame& game, LivePlay& play, RunnerAgent& runner, int base) {
    if (runner.IsOut() || HasRunnerReachedBase(runner, base)) {
        co_return;
    }
    const bool forcePlay = runner.IsForcedTo(base);
    const bool stillOnBag =
        runner.CurrentBase() >= Base::kFirst && IsRunnerOnBag(runner, runner.CurrentBase());
    if (LivePlayerAIService::RunnerStaysOnBagAgainstThrow(forcePlay, stillOnBag)) {
        runner.HoldAtCurrentBase();
        // The held runner keeps his base, so those behind him must not run up to it.
        KeepTrailingRunnersBehindLeadRunners(play.runners);
        co_return;
    }

    FielderAgent& fielder = *play.holder;
    const Vec2 bag = GetBase(base);
    // The race is judged once, before anybody moves. A force needs it won, with the fielder on the
    // bag and the runner still off it; a tag goes by positions alone.
    const bool winsRace =
        Race::DefenseWinsRace(FielderSeconds(fielder, bag), runner.SecondsToBase(base));
    // A fielder 1.2 s away gets 1.2 + 0.24 + 0.75 = 2.19 s. The cap of 4 s ends a chase that leads
    // nowhere.
    const float limit = std::min(FielderSeconds(fielder, forcePlay ? bag : runner.position) +
                                     Race::kTagAllowanceSeconds + 0.75f,
                                 4.0f);
    for (float elapsed = 0.0f; elapsed < limit && !HasRunnerReachedBase(runner, base);
         elapsed += kStepSeconds) {
        fielder.target = forcePlay ? bag : runner.position;
        fielder.Step(kStepSeconds);
        game.field.ShowBall(fielder.position);
        // The fielder has moved and is checked before the runners step, so he gets the first
        // chance in each frame.
        const bool retired =
            forcePlay ? winsRace && Race::CanCompleteForcePlay(Distance(fielder.position, bag),
                                                               Distance(runner.position, bag),
                                                               kBaseTouchRadius)
                      : Race::CanApplyTag(HasRunnerReachedBase(runner, base),
                                          Distance(fielder.position, runner.position),
                                          kFielderCatchRadius);
        if (retired) {
            RetireRunner(game, runner, base);
            break;
        }
        StepRunners(play.runners, kStepSeconds);
        co_await NextFrame();
    }
    fielder.target = fielder.position;
}

// `share` places the cutoff man on the line to the base: 0 is at the holder, 1 at the bag, and
// 0.55 just past halfway.
Routine ThrowToCutoff(LiveGame& game, LivePlay& play, FielderAgent& cutoff, int base, float share) {
    // This is read before the throw, because afterwards play.holder is the cutoff man or null.
    const bool singleInFront = IsOutfieldSingleInFront(*play.holder, play.ball);
    cutoff.role = LiveDefenseRole::Cutoff;
    co_await ThrowToReceiver(game, play, cutoff, Lerp(play.holder->position, GetBase(base), share));
    if (play.holder && singleInFront) {
        HoldBatterAtFirstOnControlledSingle(play);
    }
}

Routine ThrowForOut(LiveGame& game, LivePlay& play, DefensiveThrow plan) {
    FielderAgent& cover = *plan.cover;
    if (FielderAgent* relay =
            RelayFielderForThrow(play.defense, *play.holder, plan.baseIndex, cover)) {
        // The relay man decides afresh where the ball goes next.
        co_await ThrowToCutoff(game, play, *relay, plan.baseIndex, kCutoffShare);
        co_return;
    }
    const Vec2 bag = GetBase(plan.baseIndex);
    co_await ThrowToReceiver(game, play, cover, bag);
    // ThrowToReceiver waits at most 2.5 s for the cover, so one still on his way gets another 0.35
    // to 4 s here. If he is already at the ball, this ends at once.
    co_await WaitForReceiver(
        game, cover, bag,
        std::clamp(FielderSeconds(cover, bag) + cover.reactionLeft + 0.45f, 0.35f, 4.0f));
    if (ReceiverHasBall(cover, bag)) {
        play.TakePossession(cover);
        co_await TryRetireRunnerAtBase(game, play, *plan.runner, plan.baseIndex);
    }
}

Routine ThrowToHoldRunners(LiveGame& game, LivePlay& play, DefensiveThrow plan) {
    // Without a cutoff man nothing is thrown and the holder keeps the ball.
    FielderAgent* cutoff = HoldRelayForThrow(play.defense, *play.holder, *plan.cover);
    if (!cutoff) {
        co_return;
    }
    co_await ThrowToCutoff(game, play, *cutoff, plan.baseIndex, 0.55f);
    // The runner is looked up only now, as the routes may have changed while the ball was in the
    // air.
    RunnerAgent* advancing = AdvancingRunnerForBase(play, plan.baseIndex);
    if (!play.holder || !advancing) {
        co_return;
    }
    co_await ThrowToReceiver(game, play, *plan.cover, GetBase(plan.baseIndex));
    if (play.holder) {
        co_await TryRetireRunnerAtBase(game, play, *advancing, plan.baseIndex);
    }
}

std::optional<DefensiveThrow> NextThrow(LivePlay& play, bool firstThrow) {
    const std::optional<DefensiveThrow> plan =
        OwesPlannedOut(play) ? ChoosePlannedOutThrow(play) : ChooseThrow(play);
    // Only the first throw may fall back on holding the runners; later, having no plan ends the
    // throws.
    return !plan && firstThrow ? ChooseHoldThrow(play) : plan;
}

}  // namespace

Routine ExecuteThrow(LiveGame& game, LivePlay& play, DefensiveThrow plan) {
    const FielderAgent& holder = *play.holder;
    const Vec2 bag = GetBase(plan.baseIndex);
    play.defense.SetCover(plan.cover->key, plan.baseIndex);
    // A holder who is his own cover makes the play himself, with no roll for a throwing error.
    if (plan.cover == &holder) {
        co_await TryRetireRunnerAtBase(game, play, *plan.runner, plan.baseIndex);
    } else if (Random::Chance(ThrowingErrorProbability(holder.player, holder.position, bag))) {
        co_await ThrowWild(game, play, plan);
    } else if (plan.canRetireRunner) {
        co_await ThrowForOut(game, play, plan);
    } else {
        co_await ThrowToHoldRunners(game, play, plan);
    }
}

Routine PlayThrows(LiveGame& game, LivePlay& play) {
    // A throw to a relay man uses up one of the three, so at most two are left to finish the play.
    for (int made = 0; made < kMostThrows && play.holder && !game.board.SideIsOut(); ++made) {
        const std::optional<DefensiveThrow> plan = NextThrow(play, made == 0);
        if (!plan) {
            break;
        }
        co_await ExecuteThrow(game, play, *plan);
        if (!plan->canRetireRunner) {
            game.ui.ShowComment("중계 플레이로 주자의 추가 진루를 경계합니다.");
            break;
        }
    }
}
