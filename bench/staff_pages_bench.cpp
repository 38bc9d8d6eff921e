/*
 * Times how long the lobby's scouting and coaching pages take to rebuild. Each benchmark first
 * calls ReachSummer, then gives TimeRebuilds a callable that shows its page. Preparation such as
 * collecting scout reports or looking up a coach happens between those two calls, so the repeated
 * callable does not include it. The registrations at the end bind one page function to each named
 * case.
 */
#include <benchmark/benchmark.h>

#include "bench/page_rebuilds.h"
#include "career/coaches/coach_market.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "lobby/staff/coaches/coach_market_view.h"
#include "lobby/staff/staff_pages.h"
#include "office/scouting/scout_requests.h"
#include "office/scouting/scouting_state.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

/// More targets than the department keeps reports on, so that its lists are full.
constexpr int kScoutedPlayers = 40;

void StaffPage(benchmark::State& state, void (*show)()) {
    ReachSummer(state, StaffPage, show);
    TimeRebuilds(state, show);
    state.counters["players"] = GetAllPlayers().size();
}

/// Sends scouts after the best players of other clubs and waits for their reports.
void FillScoutReports() {
    // Reports that are already there are kept, so a second run on the same scouting state sends
    // nobody out again.
    if (!Scouting().scoutReports.empty()) return;
    const int ownClub = FrontOfficeDataAccess::SelectedTeamId();
    RefList<PlayerData> others = Filter(
        GetAllPlayers(), [&](const PlayerRef& player) { return player->team_id != ownClub; });
    for (const PlayerRef& player : Take(others, kScoutedPlayers)) RequestScoutReport(*player);
    // The wait ends once no request is pending, and after 60 days at the latest, so a request that
    // stays open cannot keep the loop running.
    for (int day = 0; day < 60 && !Scouting().pendingScoutRequests.empty(); ++day) {
        AdvanceScoutDay();
    }
}

void ScoutPageWithReports(benchmark::State& state, void (*show)()) {
    ReachSummer(state, ScoutPageWithReports, show);
    FillScoutReports();
    TimeRebuilds(state, show);
    state.counters["reports"] = Count(Scouting().scoutReports);
}

void CoachOffer(benchmark::State& state) {
    ReachSummer(state, CoachOffer);
    const RefList<StaffData> free = SeasonSimulationStore::FreeAgentCoaches();
    // The callable below reads the first coach, so an empty market has to end the benchmark before
    // that.
    if (free.empty()) return state.SkipWithError("the market has no coach");
    // The list is fetched once, outside the callable, so each rebuild opens the offer for the same
    // coach.
    TimeRebuilds(state, [&] { OpenCoachOffer(free.front()->id); });
    state.counters["free coaches"] = Count(free);
}

void CoachContract(benchmark::State& state) {
    ReachSummer(state, CoachContract);
    const auto staff =
        FrontOfficeDataAccess::ViewTeamStaff(FrontOfficeDataAccess::SelectedTeamId());
    // As in CoachOffer, the first entry is needed below, so a club without staff ends the run with
    // an error.
    if (staff.empty()) return state.SkipWithError("the club has no coach");
    TimeRebuilds(state, [&] { ShowEmployedCoachDetail(staff.front()->id); });
}

// The second argument only names the case and the third is passed on as `show`, so this one is
// reported under StaffPage/ScoutDashboard.
BENCHMARK_CAPTURE(StaffPage, ScoutDashboard, ShowScout)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(StaffPage, PlayerDatabase, ShowScoutDatabase)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(StaffPage, Contracts, ShowScoutContracts)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(StaffPage, Focus, ShowScoutFocus)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(StaffPage, Feedback, ShowScoutFeedback)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(StaffPage, DepthMap, ShowRosterDepthMap)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(StaffPage, Coaches, ShowCoaches)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(StaffPage, Duties, ShowCoachDuties)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(StaffPage, LeagueStaff, ShowCoachDatabase)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(StaffPage, CoachMarket, ShowCoachMarket)->Apply(InKeptSeasons);
BENCHMARK(CoachOffer)->Apply(InKeptSeasons);
BENCHMARK(CoachContract)->Apply(InKeptSeasons);
// These three pages are registered above with StaffPage too, which does not call FillScoutReports,
// so each pair can be compared for what the reports cost.
BENCHMARK_CAPTURE(ScoutPageWithReports, ScoutDashboard, ShowScout)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(ScoutPageWithReports, Feedback, ShowScoutFeedback)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(ScoutPageWithReports, Focus, ShowScoutFocus)->Apply(InKeptSeasons);

}  // namespace
}  // namespace FreshLobbyRuntime
