/*
 * Times loading the KBO with its default databases, and working out the game dates of a major
 * league season.
 */
#include <benchmark/benchmark.h>

#include "data/league_catalog.h"
#include "data/schedule/major_league/major_league_rule.h"
#include "tests/data/support/league_fixture.h"

namespace {

void LoadLeagueWithAllDatabases(benchmark::State& state) {
    for (auto _ : state) LoadLeague("KBO", LeagueSetupCatalog::DefaultDatabaseCountries());
    ResetLeagueData();
}
BENCHMARK(LoadLeagueWithAllDatabases)->Unit(benchmark::kMillisecond);

void BuildMajorLeagueSeason(benchmark::State& state) {
    int built = 0;
    for (auto _ : state) {
        MajorLeagueScheduleRule rule;
        // The year runs from 2026 to 2100 and then starts over, so neighbouring iterations build
        // different seasons and the range stays bounded.
        benchmark::DoNotOptimize(rule.GameDates(2026 + built++ % 75).size());
    }
}
BENCHMARK(BuildMajorLeagueSeason)->Unit(benchmark::kMillisecond);

}  // namespace
