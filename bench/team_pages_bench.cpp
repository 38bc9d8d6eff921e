#include <benchmark/benchmark.h>

#include "bench/page_rebuilds.h"
#include "core/lists.h"
#include "lobby/team/detail/detail_cards.h"
#include "lobby/team/lineup/drag_comparison.h"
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
void CompareBatter() {
    FreshLobbyRuntime::OpenPlayerCompareModal(
        FreshLobbyRuntime::RosterRows(RosterFilter::FirstTeam).front());
}

/// The lineup editor with the radar of one batter held over another.
void ShowLineupWhileDragging() {
    const RefList<PlayerData> batters =
        Filter(FreshLobbyRuntime::RosterRows(RosterFilter::FirstTeam),
               [](const PlayerRef& player) { return !player->IsPitcher(); });
    FreshLobbyRuntime::ShowTeamManagement();
    FreshLobbyRuntime::ShowTeamManagementDragComparison(batters.at(0)->id, batters.at(1)->id);
}

void Rebuilds(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->Iterations(100);
}

BENCHMARK_CAPTURE(TeamPage, Lineup, FreshLobbyRuntime::ShowTeamManagement)->Apply(Rebuilds);
BENCHMARK_CAPTURE(TeamPage, LineupWhileDragging, ShowLineupWhileDragging)->Apply(Rebuilds);
BENCHMARK_CAPTURE(TeamPage, Roster, FreshLobbyRuntime::ShowRoster)->Apply(Rebuilds);
BENCHMARK_CAPTURE(TeamPage, PlayerDetail, ShowBatter)->Apply(Rebuilds);
BENCHMARK_CAPTURE(TeamPage, Batters, FreshLobbyRuntime::ShowTeamBatters)->Apply(Rebuilds);
BENCHMARK_CAPTURE(TeamPage, Pitchers, FreshLobbyRuntime::ShowTeamPitchers)->Apply(Rebuilds);
BENCHMARK_CAPTURE(TeamPage, ReadOnlySheet, ShowRivalClub)->Apply(Rebuilds);
BENCHMARK_CAPTURE(TeamPage, Compare, CompareBatter)->Apply(Rebuilds);

}  // namespace
