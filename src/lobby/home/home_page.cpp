/*
 * Builds the home page from top to bottom: schedule and news above, three ranking and game cards
 * below, the ticker along the bottom edge. Work that was waiting for scouts and coaches is done
 * first, then the cards are filled in a fixed order, since filling the news can change what the
 * later cards read.
 */
#include "lobby/home/home_page.h"

#include <fmt/format.h>

#include <string>

#include "data/localization.h"
#include "lobby/home/home_cards.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "office/offers/staff/coach_offers.h"
#include "office/scouting/scout_requests.h"
#include "office/statistics/leader_boards.h"
#include "office/statistics/standings.h"
#include "season/competition/team_records.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

// Ten wins, two draws and five losses read "10승 2무 5패  승률 " and then the winning percentage, all
// after the club's name.
std::string ClubSummary() {
    const Ref<TeamSeasonRecord> record = SeasonSimulationStore::GetTeamRecord(SelectedTeamId());
    return fmt::format("{}  {}{}{}{}{}{}{}", GetTeamName(), record->wins, T("승 "), record->draws,
                       T("무 "), record->losses, T("패  승률 "),
                       SeasonSimulationStore::WinPctText(*record));
}

}  // namespace

void ShowHome() {
    // Both run before the header and the cards read anything, so the page shows the state they
    // leave behind.
    ProcessScoutReports();
    ProcessDelegatedCoachFrontOffice();

    const ui::Node page = BeginPage(page_id::kHome, "", ClubSummary());
    BuildSchedulePanel(Card(page, "Schedule").Anchor(0.004f, 0.35f, 0.262f, 0.995f));
    BuildNewsPanel(Card(page, "NewsAndAnalysis").Anchor(0.27f, 0.35f, 0.996f, 0.995f));
    // After the news, which can complete a trade.
    const SeasonLines leaguePlayers = SeasonLines::OfLeague();
    BuildTeamRankingPanel(Card(page, "TeamStandings").Anchor(0.004f, 0.048f, 0.41f, 0.342f));
    // This card and the ticker get the same lines, so the leaders they name come from one set of
    // figures.
    BuildCombinedPlayerRankingPanel(Card(page, "PlayerRank").Anchor(0.418f, 0.048f, 0.715f, 0.342f),
                                    leaguePlayers);
    BuildTodayLeagueGamesPanel(
        Card(page, "TodayLeagueGames").Anchor(0.723f, 0.048f, 0.996f, 0.342f));
    BuildHomeNewsTicker(
        Tile(page, "HomeNewsTicker", palette::kHomeHeader).Anchor(0.004f, 0, 0.996f, 0.038f),
        leaguePlayers);
}

}  // namespace FreshLobbyRuntime
