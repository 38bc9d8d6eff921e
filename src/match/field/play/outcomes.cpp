/*
 * Books a live play once the ball has been run down or has left the park. PlayOutcome picks one
 * ending, and each of them lets the runners settle, commits them, records the batter's result and
 * resets the field, in that order. The endings with an automatic or caught out take the batter off
 * the runners first, while a fielded ball is scored only after the throws, from where everybody
 * ended up. Outs go straight to the shared board, so later checks in the same play already see
 * them.
 */
#include "match/field/play/outcomes.h"

#include "core/korean_particles.h"
#include "core/lists.h"
#include "engine/rules/special_rules.h"
#include "match/field/planned_play.h"
#include "match/field/play/settling.h"
#include "match/field/play/throwing.h"
#include "match/field/running/running_decisions.h"
#include "match/live/live_game.h"
#include "match/live/scoring.h"
#include "match/plate/commentary.h"

#include <algorithm>

namespace {

constexpr float kVerdictPauseSeconds = 0.7f;

// Relies on the batter being the last of the runners. After this the play no longer holds him,
// which is why the endings get his player passed in.
void CallBatterOut(LiveGame& game, LivePlay& play) {
    RecordOut(game);
    play.runners.pop_back();
}

void SendRunnersBack(LivePlay& play) {
    for (RunnerAgent& runner : play.runners) {
        runner.ReturnToStartBase();
    }
}

Routine PlayHomeRun(LiveGame& game, LivePlay& play, PlayerRef batter) {
    game.ui.ShowFieldCall(FieldCall::HomeRun);
    co_await SettleRunners(game, 15.0f);
    // A home run that ends the game counts for everyone on base, not just for the winning run.
    CommitRunners(game, {.rbiBatter = batter, .creditAllWalkoffRuns = true});
    RecordLiveBatterResult(game, batter, PlateLabel::HomeRun);
    const std::string call = MatchCommentaryDirector::HomeRun(NameOf(batter), play.ball.direction.x,
                                                              play.ball.carryMeters);
    game.Announce(call, call);
    co_await ResetAfterLivePlay(game);
}

Routine PlayDroppedInfieldFly(LiveGame& game, LivePlay& play, PlayerRef batter) {
    // The batter is out although the ball was dropped, and the others return to their bases, so
    // nobody scores or is batted in.
    CallBatterOut(game, play);
    game.Announce("인필드 플라이가 선언됐습니다. 공을 놓쳤지만 타자는 자동 아웃입니다.",
                  fmt::format("{} 인필드 플라이 아웃.", NameOf(batter)));
    SendRunnersBack(play);
    co_await SettleRunners(game, 3.0f);
    CommitRunners(game, {});
    RecordLiveBatterResult(game, batter, PlateLabel::FlyOut);
    co_await ResetAfterDeadBall(game);
}

Routine PlayGroundRuleDouble(LiveGame& game, LivePlay& play, PlayerRef batter) {
    for (RunnerAgent& runner : play.runners) {
        // Two bases from where each runner started: from first he gets third, and from second or
        // third he gets home, which is the cap.
        const int awarded = std::min(runner.StartBase() + 2, Base::kHome);
        // Somebody who has already run as far as his award or past it is brought back to it.
        if (runner.CurrentBase() >= awarded) {
            runner.ReturnToBase(awarded);
        } else {
            runner.SetAdvanceRoute(awarded);
        }
    }
    game.Announce("타구가 페어 지역에서 튄 뒤 경기장 밖으로 나갑니다. 인정 2루타입니다.",
                  fmt::format("{} 인정 2루타.", NameOf(batter)));
    co_await SettleRunners(game, 10.0f);
    CommitRunners(game, {.rbiBatter = batter});
    RecordLiveBatterResult(game, batter, PlateLabel::Double);
    co_await ResetAfterLivePlay(game);
}

Routine PlayCaughtFly(LiveGame& game, LivePlay& play, PlayerRef batter) {
    CallBatterOut(game, play);
    const std::string name = NameOf(batter);
    // A catch always leaves a holder, but he may have no player data, in which case he is simply
    // called a fielder.
    const std::string fielder = play.holder->player ? NameOf(play.holder->player) : "수비수";
    game.Announce(
        FormatWithParticles("{}이(가) 안정적으로 처리합니다. 타자는 물러납니다.", fielder),
        FormatWithParticles("{}의 타구, {}이(가) 잡아내며 플라이 아웃.", name, fielder));

    // The catch is already on the board. If it was the third out, or the fly was shallow, nobody
    // tags up and the runners go back.
    if (!game.board.SideIsOut() && play.ball.deepOutfield) {
        SetTagUpRoutes(play);
        if (const std::optional<DefensiveThrow> plan = ChooseThrow(play)) {
            co_await ExecuteThrow(game, play, *plan);
        }
        co_await SettleRunners(game, 5.0f);
    } else {
        SendRunnersBack(play);
        co_await SettleRunners(game, 2.5f);
    }

    // The side is checked again because the throw may have added an out. With one out before the
    // fly, the catch makes two and a runner thrown out makes three, so no sacrifice fly is given.
    const bool sacrificeFly = !game.board.SideIsOut() && Any(play.runners, &RunnerAgent::IsHome);
    if (sacrificeFly) {
        game.Announce(fmt::format("{}의 희생플라이입니다. 3루 주자가 태그업해 득점합니다.", name),
                      fmt::format("{} 희생플라이. 3루 주자가 홈을 밟습니다.", name));
    }
    if (play.ball.errorOccurred) {
        game.ui.RecordTeamError(game.board.top);
    }
    // On a caught fly the batter gets a run batted in only through the sacrifice.
    CommitRunners(game, {.rbiBatter = sacrificeFly ? batter : nullptr});
    RecordLiveBatterResult(game, batter,
                           sacrificeFly ? PlateLabel::SacrificeFly : PlateLabel::FlyOut);
    co_await ResetAfterDeadBall(game);
}

/// How the official scorer sees a fielded ball once everybody has stopped.
PlateLabel ScoreFieldedBall(LivePlay& play) {
    const BattedBallState& ball = play.ball;
    const RunnerAgent& batter = play.BatterRunner();
    // The batter's own out comes first, so a double play that includes him is a ground out and not
    // a fielder's choice.
    if (batter.IsOut()) {
        const bool movedRunner = Any(play.runners, [](const RunnerAgent& runner) {
            return !runner.IsOut() && runner.CurrentBase() > runner.StartBase();
        });
        // A sacrifice needs a runner who is still alive and further on than he started, and an
        // inning that goes on.
        if (ball.isBunt && movedRunner && !play.board.SideIsOut()) {
            return PlateLabel::SacrificeBunt;
        }
        return ball.grounder ? PlateLabel::GroundOut : PlateLabel::Out;
    }
    // A runner tagged out on a clean hit was only stretching it; any other out was a choice.
    if (Any(play.runners, [&](const RunnerAgent& runner) {
            // A forced runner always makes it a fielder's choice, even on a planned hit.
            return runner.OutWasForce() || (runner.IsOut() && !IsPlannedHit(ball));
        })) {
        return PlateLabel::FieldersChoice;
    }
    // An error outranks the hit, however far the batter got; without one, the base he reached
    // names the hit.
    return ball.fieldingError ? PlateLabel::ReachedOnError : HitLabel(batter.CurrentBase());
}

void AnnounceBatterOut(LiveGame& game, const LivePlay& play, std::string_view name) {
    game.ui.ShowFieldCall(FieldCall::Out);
    // The count includes the batter, so two means that one runner went with him.
    if (play.OutsOnPlay() == 2) {
        game.Announce(
            "내야진의 연결이 매끄럽습니다. 선행 주자에 이어 타자주자까지 잡아 병살을 완성합니다.",
            fmt::format("{} 병살타.", name));
    } else if (play.OutsOnPlay() == 3) {
        game.Announce("세 개의 아웃이 한 플레이에서 이어집니다. 수비가 삼중살을 완성합니다!",
                      fmt::format("{} 삼중살타.", name));
    } else {
        const std::string_view kind = play.ball.grounder  ? "땅볼 아웃"
                                      : play.ball.flyBall ? "플라이 아웃"
                                                          : "범타 아웃";
        game.Announce(
            FormatWithParticles("{}의 타구가 힘을 받지 못했습니다. {}(으)로 이닝 흐름이 끊깁니다.",
                                name, kind),
            fmt::format("{} {}. 수비가 차분하게 처리했습니다.", name, kind));
    }
}

void AnnounceBatterSafe(LiveGame& game, PlateLabel label, std::string_view name) {
    // The inside-the-park home run is tested ahead of the other hits because it has its own text.
    // A label that fits no branch, such as reaching on an error, is not announced here.
    if (label == PlateLabel::FieldersChoice) {
        game.Announce(FormatWithParticles(
                          "수비가 앞선 주자를 선택했습니다. {}은(는) 1루에 도착합니다.", name),
                      fmt::format("{} 야수선택 출루.", name));
    } else if (label == PlateLabel::HomeRun) {
        game.Announce(
            FormatWithParticles(
                "{}이(가) 수비가 공을 돌리는 사이 홈까지 파고듭니다. 인사이드 더 파크 홈런입니다!",
                name),
            fmt::format("{} 인사이드 더 파크 홈런.", name));
    } else if (IsHit(label)) {
        const std::string_view hit = PlateLabelText(label);
        game.Announce(
            FormatWithParticles("{}이(가) 빈 곳을 정확히 갈랐습니다. {}, 공격 흐름이 이어집니다.",
                                name, hit),
            fmt::format("{} {}.", name, hit));
    }
}

Routine PlayFieldedBall(LiveGame& game, LivePlay& play, PlayerRef batter) {
    co_await PlayThrows(game, play);
    co_await SettleRunners(game, PlannedLiveSettleLimit(play.ball));

    // Scoring reads the bases the runners hold and who is out, so it has to wait until the throws
    // and the running are over.
    const PlateLabel label = ScoreFieldedBall(play);
    const bool batterOut = play.BatterRunner().IsOut();
    const bool fieldingError = play.ball.fieldingError;
    if (fieldingError) {
        // Marked before CommitRunners books the runs, so that a run by this batter is already
        // known as unearned.
        play.BatterRunner().MarkUnearned();
    }
    // The rules decide from the error, the kind of result and the outs on the play whether runs
    // count as batted in; if not, CommitRunners gets no batter to credit.
    const bool battedIn = BaseballSpecialRules::ShouldCreditRbi(fieldingError, IsHit(label),
                                                                label == PlateLabel::SacrificeBunt,
                                                                batterOut, play.OutsOnPlay());
    CommitRunners(game, {.rbiBatter = battedIn ? batter : nullptr});
    RecordLiveBatterResult(game, batter, label);

    if (batterOut) {
        game.box.LiveBatter(*batter).groundedIntoDoublePlays += play.OutsOnPlay() >= 2 ? 1 : 0;
        AnnounceBatterOut(game, play, NameOf(batter));
    } else {
        if (play.ball.errorOccurred) {
            game.ui.RecordTeamError(game.board.top);
        }
        AnnounceBatterSafe(game, label, NameOf(batter));
    }
    co_await Wait(kVerdictPauseSeconds);
    co_await ResetAfterLivePlay(game);
}

}  // namespace

// An ordinary function that hands back the chosen routine. Its local batter is gone by the time
// that routine continues, so the endings must take the player by value and not by reference.
Routine PlayOutcome(LiveGame& game, LivePlay& play) {
    const PlayerRef batter = play.BatterRunner().player;
    // Tested first, since a ball over the fence has no holder, and the endings for caught and
    // fielded balls need one.
    if (play.ball.clearsFence) {
        return PlayHomeRun(game, play, batter);
    }
    if (play.caughtInAir) {
        return PlayCaughtFly(game, play, batter);
    }
    // Comes after the catch, so an infield fly that is caught is booked as an ordinary fly and
    // only a dropped one gets here.
    if (play.ball.infieldFly) {
        return PlayDroppedInfieldFly(game, play, batter);
    }
    return play.ball.automaticDouble ? PlayGroundRuleDouble(game, play, batter)
                                     : PlayFieldedBall(game, play, batter);
}
