/*
 * Times one simulated game after another, each from a season reset to the same April day and game
 * hour.
 */
#include <benchmark/benchmark.h>

#include "core/random.h"
#include "engine/lineup/lineup_state.h"
#include "match/live/clean_game_simulation.h"
#include "season/clock.h"
#include "tests/season/support/season_fixture.h"

namespace {

/// A whole game pitch by pitch, recording included, without a screen.
void WatchedGame(benchmark::State& state) {
    StartSeason();
    FreshLobbyRuntime::ResetLineupState();
    // Seeded before the loop and not in it, so the iterations are not made to replay one identical
    // game.
    Random::Seed(1);
    for (auto _ : state) {
        state.PauseTiming();
        // The reset stays untimed.
        ResetSeason();
        SeasonSimulationStore::SetCurrentDate(
            DateTime(2026, 4, 10, SeasonSimulationStore::kGameHour));
        state.ResumeTiming();
        if (!PlayTodaysGameWithoutScreen()) {
            state.SkipWithError("the game was not played");
            break;
        }
    }
}
BENCHMARK(WatchedGame)->Unit(benchmark::kMillisecond);

}  // namespace
