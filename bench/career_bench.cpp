#include <benchmark/benchmark.h>

#include "core/date_time.h"
#include "data/league_catalog.h"
#include "season/clock.h"
#include "tests/career/support/career_autoplay.h"

namespace {

/// One calendar year of a career, from March to March: every game and every daily process.
void CareerYear(benchmark::State& state, const char* leagueId) {
    const int yearsBefore = static_cast<int>(state.range(0)) - 1;
    const DateTime start = SeasonSimulationStore::SaveBaseDate().AddYears(yearsBefore);
    for (auto _ : state) {
        state.PauseTiming();
        StartUnattendedCareer(leagueId, LeagueSetupCatalog::DefaultDatabaseCountries());
        PlayUntil(start);
        state.ResumeTiming();
        PlayUntil(start.AddYears(1));
    }
    EndUnattendedCareer();
}

void SecondAndTwentiethSeason(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("season")->Arg(2)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(CareerYear, KBO, "KBO")->Apply(SecondAndTwentiethSeason);
BENCHMARK_CAPTURE(CareerYear, MLB, "MLB")->Apply(SecondAndTwentiethSeason);

}  // namespace
