#include <benchmark/benchmark.h>

#include "data/league_catalog.h"
#include "season/clock.h"
#include "tests/save/support/career_fixture.h"
#include "tools/career/plain_manager.h"

namespace {

/// 365 days through the advance button, news and all, with every database and auto-save off.
void WholeYear(benchmark::State& state, const char* leagueId) {
    for (auto _ : state) {
        state.PauseTiming();
        StartCareer(leagueId, 1, LeagueSetupCatalog::DefaultDatabaseCountries());
        state.ResumeTiming();
        if (!PlainManager::PlayUntil(SeasonSimulationStore::Today().AddDays(365)))
            state.SkipWithError("stuck");
    }
}

BENCHMARK_CAPTURE(WholeYear, KBO, "KBO")->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeYear, MLB, "MLB")->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
