/*
 * Times two long season jobs for a given league: a year of daily training for all teams, and a
 * draft left to the coaches. Each iteration starts from a new season, which is set up while the
 * clock is paused.
 */
#include "career/draft/draft_picks.h"
#include "career/training/daily_training.h"
#include "tests/season/support/season_fixture.h"

#include <benchmark/benchmark.h>

namespace {

void YearOfTraining(benchmark::State& state, const char* leagueId) {
    for (auto _ : state) {
        state.PauseTiming();
        StartSeason(leagueId);
        state.ResumeTiming();
        // A day passes before each training, so the 365 sessions fall on successive days.
        for (int day = 0; day < 365; ++day) {
            SkipDays(1);
            SeasonSimulationStore::ProcessDailyTrainingForAllTeams();
        }
    }
}
BENCHMARK_CAPTURE(YearOfTraining, KBO, "KBO")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(YearOfTraining, MLB, "MLB")->Unit(benchmark::kMillisecond);

void WholeDraft(benchmark::State& state, const char* leagueId) {
    for (auto _ : state) {
        state.PauseTiming();
        StartSeason(leagueId);
        state.ResumeTiming();
        benchmark::DoNotOptimize(SeasonSimulationStore::DelegateDraftToCoaches(1));
    }
}
// Five iterations are fixed here. Otherwise the library would choose the count from the timed part
// alone, which leaves out the paused StartSeason.
BENCHMARK_CAPTURE(WholeDraft, KBO, "KBO")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(WholeDraft, MLB, "MLB")->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
