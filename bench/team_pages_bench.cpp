/*
 * Times how long the lobby's team pages take to rebuild, from the lineup editor to the comparison
 * of players. TeamPage brings the game to summer and then repeats the page function it was given.
 * Pages that need a player or a club are wrapped in small functions without parameters, because
 * TeamPage takes a plain function pointer.
 */
#include <benchmark/benchmark.h>

#include "bench/page_rebuilds.h"
#include "core/lists.h"
#include "lobby/team/detail/detail_cards.h"
#include "lobby/team/lineup/drag_comparison.h"
#include "lobby/team/team_pages.h"
#include "office/squad/roster.h"

namespace {

void TeamPage(benchmark::State& state, void (*show)()) {
    ReachSummer(state, TeamPage, show);
    TimeRebuilds(state, show);
}

// The roster is read inside the timed function, so its cost counts towards the page. It needs at
// least one first-team player.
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
    // Pitchers are left out before the two players are picked, and at least two batters must
    // remain for at(0) and at(1).
    const RefList<PlayerData> batters =
        Filter(FreshLobbyRuntime::RosterRows(RosterFilter::FirstTeam),
               [](const PlayerRef& player) { return !player->IsPitcher(); });
    // Both calls belong to the rebuild, so the time covers the editor as well as the comparison.
    FreshLobbyRuntime::ShowTeamManagement();
    FreshLobbyRuntime::ShowTeamManagementDragComparison(batters.at(0)->id, batters.at(1)->id);
}

BENCHMARK_CAPTURE(TeamPage, Lineup, FreshLobbyRuntime::ShowTeamManagement)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(TeamPage, LineupWhileDragging, ShowLineupWhileDragging)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(TeamPage, Roster, FreshLobbyRuntime::ShowRoster)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(TeamPage, PlayerDetail, ShowBatter)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(TeamPage, Batters, FreshLobbyRuntime::ShowTeamBatters)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(TeamPage, Pitchers, FreshLobbyRuntime::ShowTeamPitchers)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(TeamPage, ReadOnlySheet, ShowRivalClub)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(TeamPage, Compare, CompareBatter)->Apply(InKeptSeasons);

}  // namespace
