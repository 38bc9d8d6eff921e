/*
 * Steps the runners frame by frame until they have arrived or time runs out, and clears the field
 * between plays. SettleRunners allows two spells: the caller's limit on the current routes, then
 * up to 15 seconds on routes to separate bases. Both resets share ClearPlay and differ in the
 * display update and the pause.
 */
#include "match/field/play/settling.h"

#include "core/lists.h"
#include "match/live/live_game.h"

namespace {

/// Enough for the slowest player to go all the way round.
constexpr float kLongestRunSeconds = 15.0f;

Routine RunOutRoutes(RunnerList& runners, float limitSeconds) {
    for (float elapsed = 0.0f;
         elapsed < limitSeconds && !All(runners, &RunnerAgent::ArrivedAtTarget);
         elapsed += kStepSeconds) {
        StepRunners(runners, kStepSeconds);
        co_await NextFrame();
    }
}

void ClearPlay(LiveGame& game) {
    game.ResetCount();
    game.field.batter.reset();
    game.field.runners.clear();
    game.field.ball.reset();
    game.field.defense.ReturnFieldersImmediate();
}

}  // namespace

Routine SettleRunners(LiveGame& game, float limitSeconds) {
    co_await RunOutRoutes(game.field.runners, limitSeconds);
    // With the side out nobody needs a base, so the second spell is skipped.
    if (!game.board.SideIsOut()) {
        SendRunnersToOwnBases(game.field.runners);
        co_await RunOutRoutes(game.field.runners, kLongestRunSeconds);
    }
}

Routine ResetAfterDeadBall(LiveGame& game) {
    ClearPlay(game);
    co_await Wait(0.45f);
}

Routine ResetAfterLivePlay(LiveGame& game) {
    ClearPlay(game);
    game.ShowBases();
    game.ShowScore();
    co_await Wait(0.58f);
}
