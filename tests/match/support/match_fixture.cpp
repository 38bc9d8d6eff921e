/*
 * Runs whole games and single plays for tests in loops with an upper bound, so that one which
 * never ends is reported instead of blocking the run. SetUpPlay builds a fresh game and then has
 * Play run the runners' leads to their end before the test gets the game.
 */
#include "tests/match/support/match_fixture.h"

#include <utility>

#include "match/plate/runner_leads.h"

namespace {

constexpr int kStepsPerMinute = 60 * 60;

}  // namespace

bool StepUntil(CleanGameSimulation& game, const std::function<bool()>& condition) {
    for (int step = 0; step < 180 * kStepsPerMinute && !game.IsFinished() && !condition(); ++step) {
        game.Step();
    }
    return condition();
}

void PlayToEnd(CleanGameSimulation& game) {
    ASSERT_TRUE(StepUntil(game, [&] { return game.IsFinished(); }));
}

LiveGame& PlayTest::SetUpPlay(int outs, const std::vector<int>& occupiedBases) {
    display = {};
    game.emplace(display, MatchSetup{kHome, kAway, kHome});
    game->board.outs = outs;
    game->SpawnFielders();
    Field& field = game->field;
    // PlaceBatter leaves its man in field.batter, and he is copied to his base from there, so the
    // real batter must be placed last. Base 0 takes lineup place 1, which keeps place 0, the
    // batter, off the bases.
    for (const int base : occupiedBases) {
        field.PlaceBatter(game->away.lineup[base + 1], game->Pitcher()->id);
        field.bases[base] = field.batter;
    }
    field.PlaceBatter(game->away.lineup.front(), game->Pitcher()->id);
    Play(AnimateOccupiedRunnerLeads(*game, Lead::Secondary, 0.0f));
    return *game;
}

void PlayTest::Play(Routine routine, const std::function<void()>& afterStep) {
    Scheduler clock;
    const RoutineHandle play = clock.Start(std::move(routine));
    for (int step = 0; play.IsRunning(); ++step) {
        ASSERT_LT(step, kStepsPerMinute) << "the play never ends";
        if (afterStep) afterStep();
        clock.Tick(kStepSeconds);
    }
}
