#include <benchmark/benchmark.h>

#include "bench/page_rebuilds.h"
#include "lobby/staff/staff_pages.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

void StaffPage(benchmark::State& state, void (*show)()) {
    ReachTenthSummer();
    TimeRebuilds(state, show);
    state.counters["players"] = GetAllPlayers().size();
}

void Rebuilds(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->Iterations(100);
}

BENCHMARK_CAPTURE(StaffPage, ScoutDashboard, ShowScout)->Apply(Rebuilds);
BENCHMARK_CAPTURE(StaffPage, PlayerDatabase, ShowScoutDatabase)->Apply(Rebuilds);
BENCHMARK_CAPTURE(StaffPage, Contracts, ShowScoutContracts)->Apply(Rebuilds);
BENCHMARK_CAPTURE(StaffPage, Focus, ShowScoutFocus)->Apply(Rebuilds);
BENCHMARK_CAPTURE(StaffPage, Feedback, ShowScoutFeedback)->Apply(Rebuilds);
BENCHMARK_CAPTURE(StaffPage, DepthMap, ShowRosterDepthMap)->Apply(Rebuilds);
BENCHMARK_CAPTURE(StaffPage, Coaches, ShowCoaches)->Apply(Rebuilds);
BENCHMARK_CAPTURE(StaffPage, Duties, ShowCoachDuties)->Apply(Rebuilds);
BENCHMARK_CAPTURE(StaffPage, LeagueStaff, ShowCoachDatabase)->Apply(Rebuilds);
BENCHMARK_CAPTURE(StaffPage, CoachMarket, ShowCoachMarket)->Apply(Rebuilds);

}  // namespace
}  // namespace FreshLobbyRuntime
