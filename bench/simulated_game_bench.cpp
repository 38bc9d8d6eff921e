#include <benchmark/benchmark.h>

#include "engine/game/simulated_game.h"
#include "season/season_state.h"
#include "tests/season/support/season_fixture.h"

namespace {

/// Both lineups chosen and the game played to a box score.
void SimulatedGame(benchmark::State& state) {
    namespace Store = SeasonSimulationStore;
    StartSeason();
    int game = 0;
    for (auto _ : state) {
        const GameEntry home = Store::ChooseGameEntry(2 + game % 9);
        const GameEntry away = Store::ChooseGameEntry(2 + (game + 1) % 9);
        benchmark::DoNotOptimize(Store::SimulateStatBasedBox(home, away));
        // No day passes here, so the injured would otherwise pile up until nobody is left.
        if (++game % 200 == 0) Store::State().injuries.clear();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SimulatedGame)->Unit(benchmark::kMicrosecond);

}  // namespace
