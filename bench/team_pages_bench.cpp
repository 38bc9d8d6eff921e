#include <benchmark/benchmark.h>

#include "bench/page_rebuilds.h"
#include "lobby/team/team_pages.h"
#include "office/squad/roster.h"

namespace {

/// One page in the middle of a tenth MLB season, from the call to the finished triangles.
void TeamPage(benchmark::State& state, void (*show)()) {
    ReachTenthSummer();
    TimeRebuilds(state, show);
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
