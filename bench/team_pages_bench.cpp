#include <benchmark/benchmark.h>

#include "core/random.h"
#include "lobby/shell/frame.h"
#include "lobby/team/team_pages.h"
#include "office/day/vacation.h"
#include "office/squad/roster.h"
#include "tests/save/support/career_fixture.h"
#include "ui/frame.h"

namespace {

/// One page in the middle of an MLB season, from the call to the finished triangles.
void TeamPage(benchmark::State& state, void (*show)()) {
    Random::Seed(1);
    StartCareer("MLB");
    FreshLobbyRuntime::RunVacationInstant({.target = DateTime(2026, 7, 1)});
    ui::SetWindowSize({1600, 900});
    FreshLobbyRuntime::BuildFrame();
    show();
    ui::Paint();
    for (auto _ : state) {
        show();
        ui::RunFrame(0.0f);
        benchmark::DoNotOptimize(&ui::Paint());
    }
    ui::Reset();
}

void ShowBatter() {
    FreshLobbyRuntime::ShowPlayerDetail(
        FreshLobbyRuntime::RosterRows(RosterFilter::FirstTeam).front());
}
void ShowRivalClub() {
    FreshLobbyRuntime::ShowReadOnlyTeam(2);
}

void Rebuilds(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->Iterations(100);
}

BENCHMARK_CAPTURE(TeamPage, Roster, FreshLobbyRuntime::ShowRoster)->Apply(Rebuilds);
BENCHMARK_CAPTURE(TeamPage, PlayerDetail, ShowBatter)->Apply(Rebuilds);
BENCHMARK_CAPTURE(TeamPage, Batters, FreshLobbyRuntime::ShowTeamBatters)->Apply(Rebuilds);
BENCHMARK_CAPTURE(TeamPage, Pitchers, FreshLobbyRuntime::ShowTeamPitchers)->Apply(Rebuilds);
BENCHMARK_CAPTURE(TeamPage, ReadOnlySheet, ShowRivalClub)->Apply(Rebuilds);

}  // namespace
