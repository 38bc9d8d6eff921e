/*
 * Moves a batted ball and everybody around it, one step per frame, until a fielder has it or it is
 * out of play. The chase goes through stages, each taking over only if the one before left
 * play.holder empty: following the live ball, sending the nearest man to it, and at last a
 * recovery that ends by force. A catch in the air skips the later stages and gets a short closing
 * movement instead. Once there is a holder, he takes possession and the defence lines up around
 * him.
 */
#include "match/field/play/loose_ball.h"

#include "core/korean_particles.h"
#include "core/log.h"
#include "match/field/defense/alignment.h"
#include "match/field/defense/ball_chase.h"
#include "match/field/defense/fielding.h"
#include "match/field/live_play.h"
#include "match/field/running/running_decisions.h"
#include "match/live/live_game.h"

#include <algorithm>

namespace {

constexpr float kLongestChaseSeconds = 9.0f;
// Added to the fence distance in field units, not metres.
constexpr float kHomeRunCallDistance = 80.0f;
constexpr float kAirCatchSeconds = 0.18f;
// Both recovery times count from the start of RecoverLooseBall, not from contact.
constexpr float kRecoveryWarningSeconds = 18.0f;
constexpr float kRecoveryLimitSeconds = 26.0f;

void ShowBattedBall(LiveGame& game, const BattedBallState& ball) {
    game.field.ShowBall(ball.position, BallHeightUnits(ball));
}

bool IsInReach(const FielderAgent& fielder, const BattedBallState& ball) {
    return Distance(fielder.position, ball.position) <= kFielderCatchRadius;
}

FielderAgent& NearestToBall(LivePlay& play) {
    return NearestFielderToBall(play.defense, play.ball.position, /*includePitcher=*/true);
}

// Only a catch or a pickup sets the holder. A bobble or a drop charges an error and leaves him
// empty, so the chase goes on.
void AttemptToField(LiveGame& game, LivePlay& play) {
    const auto [result, fielder] = TryFieldBall(play.defense, play.ball);
    switch (result) {
        case FieldingAttempt::Result::Caught:
            play.caughtInAir = true;
            [[fallthrough]];
        case FieldingAttempt::Result::PickedUp:
            play.holder = fielder;
            break;
        case FieldingAttempt::Result::Bobbled:
            game.ui.ShowComment(FormatWithParticles(
                "{}이(가) 타구를 한 번에 처리하지 못합니다. 공이 옆으로 흐릅니다.",
                NameOf(fielder->player)));
            [[fallthrough]];
        case FieldingAttempt::Result::DroppedForError:
            game.box.ChargeError(fielder->player);
            break;
        case FieldingAttempt::Result::Nothing:
            break;
    }
}

/// Ends when the ball is fielded, has stopped or is out of play, or the chase has gone on too long.
Routine FollowBall(LiveGame& game, LivePlay& play) {
    BattedBallState& ball = play.ball;
    bool fairCallShown = false;
    // Starts true for a ball that is no fly, which has no waiting runners to release.
    bool flyRunnersReleased = !ball.flyBall;
    while (!play.holder && ball.elapsed < kLongestChaseSeconds) {
        StepBall(ball, kStepSeconds);
        // Needs a ball chaser to be assigned already, which AssignInitialDefense sees to before
        // the chase starts.
        if (IsOutfieldSingleInFront(*play.defense.activeBallChaser, ball)) {
            HoldBatterAtFirstOnControlledSingle(play);
            HoldFirstBaseRunnerAtSecondUntilPickup(play);
        }
        ShowBattedBall(game, ball);
        if (ball.landed && !std::exchange(fairCallShown, true)) {
            game.ui.ShowFieldCall(FieldCall::Fair);
        }
        if (ball.automaticDouble) {
            co_return;
        }

        // Fielders get their orders, then move, and only then try for the ball, so the attempt
        // uses this step's positions.
        AssignDynamicDefense(play.defense, ball, play.runners);
        game.field.StepPlayers();
        ExtendRunnerRoutes(play);
        AttemptToField(game, play);
        // Runners are let go once, either when the ball is down or earlier if a deep fly is judged
        // sure to drop.
        if (!flyRunnersReleased && !play.caughtInAir &&
            (ball.landed || (ball.deepOutfield && FlyBallWillDrop(play)))) {
            ReleaseFlyRunners(play);
            flyRunnersReleased = true;
        }
        // Noted before the frame is shown and acted on after it, so the ball is seen at rest
        // before the next stage begins.
        const bool stopped = ball.rolling && ball.velocity.Length() < kBallStopSpeed;
        co_await NextFrame();
        if (stopped) {
            co_return;
        }
    }
}

/// Brings the ball the last bit of the way down into the glove.
Routine CompleteAirCatch(LiveGame& game, LivePlay& play) {
    FielderAgent& catcher = *play.holder;
    const Vec2 start = catcher.position;
    // A copy, because ShowBall replaces the marker while the loop still needs the point it started
    // from.
    const BallMarker falling = *game.field.ball;
    // The fielder covers nine tenths of the gap and the ball the last tenth.
    const Vec2 catchPoint = Lerp(start, falling.position, 0.9f);
    catcher.target = catchPoint;
    for (float elapsed = kStepSeconds; elapsed < kAirCatchSeconds; elapsed += kStepSeconds) {
        const float progress = Smooth01(elapsed / kAirCatchSeconds);
        catcher.position = Lerp(start, catchPoint, progress);
        game.field.ShowBall(Lerp(falling.position, catchPoint, progress),
                            Lerp(falling.height, 0.0f, progress));
        StepRunners(play.runners, kStepSeconds);
        co_await NextFrame();
    }
    // The loop ends short of full progress, so the catcher is put exactly on the catch point here.
    catcher.position = catchPoint;
    play.ball.position = catchPoint;
    game.field.ball.reset();
}

/// Sends a fielder to a ball that lies still; he holds it if he gets there in good time.
Routine MoveFielderToBall(LiveGame& game, LivePlay& play, FielderAgent& fielder) {
    BattedBallState& ball = play.ball;
    // The expected run and remaining reaction plus 0.75 seconds to spare: 3.0 and 0.2 give 3.95.
    // Short runs still get 2.5 seconds and long ones no more than 8.
    const float limit = std::clamp(
        FielderSeconds(fielder, ball.position) + fielder.reactionLeft + 0.75f, 2.5f, 8.0f);
    for (float elapsed = 0.0f; elapsed < limit && !IsInReach(fielder, ball);
         elapsed += kStepSeconds) {
        fielder.target = ClampInsideFence(ball.position, 4.0f);
        fielder.Step(kStepSeconds);
        StepRunners(play.runners, kStepSeconds);
        co_await NextFrame();
    }
    if (IsInReach(fielder, ball)) {
        play.holder = &fielder;
    }
}

/// Keeps everybody after a ball that the first fielder did not get to, until somebody has it.
Routine RecoverLooseBall(LiveGame& game, LivePlay& play) {
    BattedBallState& ball = play.ball;
    bool warned = false;
    for (float elapsed = kStepSeconds; !play.holder; elapsed += kStepSeconds) {
        StepBall(ball, kStepSeconds);
        AssignDynamicDefense(play.defense, ball, play.runners);
        // Comes after AssignDynamicDefense so that the nearest man overrides its choice once the
        // ball is nearly still.
        if (ball.velocity.Length() <= kBallStopSpeed) {
            FielderAgent& nearest = NearestToBall(play);
            nearest.role = LiveDefenseRole::BallChaser;
            nearest.target = ClampInsideFence(ball.position, 4.0f);
            play.defense.activeBallChaser = &nearest;
        }
        game.field.StepPlayers();
        ShowBattedBall(game, ball);
        AttemptToField(game, play);

        if (elapsed >= kRecoveryWarningSeconds && !std::exchange(warned, true)) {
            Log::Warning(
                "[LivePlayerAI] Loose-ball recovery exceeded 18 seconds; chase remains active.");
            // Drops whatever reaction time the chaser has left, so that he is not held back any
            // longer.
            play.defense.activeBallChaser->reactionLeft = 0.0f;
        }
        // This is what guarantees that the loop ends: the nearest fielder gets the ball wherever
        // he stands.
        if (elapsed >= kRecoveryLimitSeconds && !play.holder) {
            Log::Warning("[LivePlayerAI] Loose-ball recovery force-resolved after 26 seconds.");
            play.holder = &NearestToBall(play);
        }
        co_await NextFrame();
    }
}

}  // namespace

// No catch is tried here, so the play ends without a holder.
Routine WatchBallLeavePark(LiveGame& game, LivePlay& play) {
    while (DistanceFromHome(play.ball.position) <=
           play.ball.maxFenceDistance + kHomeRunCallDistance) {
        StepBall(play.ball, kStepSeconds);
        ShowBattedBall(game, play.ball);
        game.field.StepPlayers();
        co_await NextFrame();
    }
}

Routine ChaseBall(LiveGame& game, LivePlay& play) {
    co_await FollowBall(game, play);
    // A ball that bounced out of play has no holder, so nothing below may run for it.
    if (play.ball.automaticDouble) {
        co_return;
    }
    if (play.caughtInAir) {
        co_await CompleteAirCatch(game, play);
    } else {
        if (!play.holder) {
            co_await MoveFielderToBall(game, play, NearestToBall(play));
        }
        if (!play.holder) {
            co_await RecoverLooseBall(game, play);
        }
        play.ball.Stop();
        // Puts the ball in the holder's hands even when the recovery gave it to him from a
        // distance.
        play.ball.position = play.holder->position;
        game.field.ShowBall(play.ball.position);
        GiveUpLostExtraBases(play);
        ExtendRunnerRoutes(play);
    }

    // Never null here: a catch sets the holder, and otherwise RecoverLooseBall does not return
    // without one.
    FielderAgent& holder = *play.holder;
    play.TakePossession(holder);
    // Everybody stops where he is, and AlignAround then gives out the new positions, so it has to
    // come last.
    for (FielderAgent& fielder : play.defense.fielders) {
        fielder.target = fielder.position;
    }
    if (IsOutfieldSingleInFront(holder, play.ball)) {
        HoldBatterAtFirstOnControlledSingle(play);
    }
    AlignAround(play.defense, holder, play.ball, play.runners);
}
