/*
 * Builds a live play around a batted ball and runs it to its booked result. The play is first
 * staged to fit the planned result; only then do the runners and fielders get their first orders.
 * One routine follows the ball, either out of the park or into a fielder's hands, and PlayOutcome
 * books what came of it.
 */
#include "match/field/play/ball_in_play.h"

#include "core/korean_particles.h"
#include "engine/rules/special_rules.h"
#include "match/field/defense/alignment.h"
#include "match/field/planned_play.h"
#include "match/field/play/loose_ball.h"
#include "match/field/play/outcomes.h"
#include "match/field/running/running_decisions.h"
#include "match/live/live_game.h"

namespace {

/// How far short of first base the batter is when his fly ball is caught.
constexpr float kShortOfFirstSeconds = 0.5f;

bool IsInfieldFly(const LiveGame& game, const BattedBallState& ball) {
    const OccupiedBases occupied = game.field.bases.Occupied();
    return BaseballSpecialRules::IsInfieldFly(
        ball.flyBall, ball.lineDrive, UnitsToMeters(DistanceFromHome(ball.landing)),
        game.board.outs, occupied[Base::kFirst], occupied[Base::kSecond]);
}

}  // namespace

Routine ResolveLiveContact(LiveGame& game, BattedBallState ball) {
    Field& field = game.field;
    const std::string name = NameOf(field.batter->player);
    game.ui.ShowComment(
        ball.isBunt ? FormatWithParticles(
                          "{}이(가) 번트를 댑니다. 내야진이 빠르게 앞으로 들어옵니다.", name)
                    : FormatWithParticles(
                          "{}이(가) 받아쳤습니다. 타구 방향을 야수들이 빠르게 따라갑니다.", name));
    ball.infieldFly = IsInfieldFly(game, ball);

    field.StartPlayWithBatter();
    LivePlay play{.ball = ball,
                  .defense = field.defense,
                  .runners = field.runners,
                  .board = game.board,
                  .mentality = game.Batting().Tactics().runningMentality};
    // Staging can move the landing point and lengthen the flight, so it has to come before the
    // pacing below, which reads flightTime.
    StagePlannedBall(play);
    SetInitialRunnerRoutes(play);
    // With a staged flight of 4.0 seconds the batter is paced to reach first at 4.5, so he is
    // still on his way when the ball comes down.
    if (IsPlannedBallInPlayOut(ball) && !ball.grounder) {
        play.BatterRunner().PaceToBase(Base::kFirst, play.ball.flightTime + kShortOfFirstSeconds);
    }
    AssignInitialDefense(play.defense, play.ball, play.runners);

    co_await (ball.clearsFence ? WatchBallLeavePark(game, play) : ChaseBall(game, play));
    co_await PlayOutcome(game, play);
}
