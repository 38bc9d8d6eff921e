/*
 * Times rebuilding the clubhouse pages and the offer panel in the summers of the long bench
 * career. One shared function brings the career to its summer and passes the page's show function
 * to the timing loop. The address of that show function also tells the pages apart, so one page
 * does not go on with a career that another has changed.
 */
#include <benchmark/benchmark.h>

#include "bench/page_rebuilds.h"
#include "data/front_office_data_access.h"
#include "lobby/front_office/front_office_pages.h"
#include "lobby/front_office/offer_panel.h"
#include "lobby/team/team_pages.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

void ClubhousePage(benchmark::State& state, void (*show)()) {
    ReachSummer(state, ClubhousePage, show);
    TimeRebuilds(state, show);
}

// Takes the last player listed for the club, so the list must not be empty. The lookup is part of
// the timed call.
void OpenOfferForPlayerOf(int teamId) {
    OpenTransferOfferPanel(FrontOfficeDataAccess::ViewTeamPlayers(teamId).back());
}

void OpenRenewal() {
    OpenOfferForPlayerOf(SelectedTeamId());
}

// A trade needs a club other than the selected one: club 1 asks for a player of club 2, and every
// other club for one of club 1.
void OpenTrade() {
    OpenOfferForPlayerOf(SelectedTeamId() == 1 ? 2 : 1);
}

BENCHMARK_CAPTURE(ClubhousePage, Tactics, ShowTeamTactics)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(ClubhousePage, Training, ShowTraining)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(ClubhousePage, IndividualTraining, ShowIndividualTraining)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(ClubhousePage, MedicalCenter, ShowMedicalCenter)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(ClubhousePage, RiskAssessment, ShowMedicalRiskAssessment)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(ClubhousePage, Operations, ShowClubOperations)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(ClubhousePage, RenewalOffer, OpenRenewal)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(ClubhousePage, TradeOffer, OpenTrade)->Apply(InKeptSeasons);

}  // namespace
}  // namespace FreshLobbyRuntime
