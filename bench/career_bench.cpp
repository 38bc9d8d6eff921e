#include <benchmark/benchmark.h>

#include "bench/kept_career.h"
#include "season/clock.h"
#include "tools/career/plain_manager.h"

namespace {

/// One calendar year of a career, from March to March, through the advance button as the game
/// plays it: every game, every daily process and the office's day, with auto-save off.
void CareerYear(benchmark::State& state, const char* leagueId) {
    const int season = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        if (const Result<> loaded = KeptCareer::Load(leagueId, season, KeptCareer::Day::Opening);
            !loaded) {
            state.SkipWithError(loaded.Error().c_str());
            break;
        }
        const DateTime end = SeasonSimulationStore::Today().AddYears(1);
        state.ResumeTiming();
        if (!PlainManager::PlayUntil(end)) state.SkipWithError("stuck");
    }
}

/// The second season is the measure of growth: the first begins before the career has a past.
void SecondTenthAndTwentiethSeason(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("season")->Arg(2)->Arg(10)->Arg(20)->Iterations(1)->Unit(
        benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(CareerYear, KBO, "KBO")->Apply(SecondTenthAndTwentiethSeason);
BENCHMARK_CAPTURE(CareerYear, MLB, "MLB")->Apply(SecondTenthAndTwentiethSeason);

}  // namespace
