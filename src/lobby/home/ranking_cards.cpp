/*
 * Fills the two ranking cards of the home page. The club card is a fixed table of a header and the
 * leading clubs. The player card holds a hitter view and a pitcher view in the same place, and a
 * routine run by the card shows them in turn. Which one is in sight is kept in the page state,
 * which the routine flips and the button for the full ranking reads.
 */
#include <algorithm>
#include <vector>

#include "core/lists.h"
#include "data/localization.h"
#include "lobby/home/home_cards.h"
#include "lobby/home/home_page.h"
#include "lobby/records/ranking_views.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/tables.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/page_state.h"
#include "lobby/team/team_pages.h"
#include "office/statistics/standings.h"
#include "season/competition/team_records.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

// The club column holds the longest names, "샌프란시스코 프로스펙터스" among them, at a size that
// stays readable in a 1280 x 720 window.
constexpr float kHomeTeamRankWidths[] = {0.08f, 0.29f,  0.063f, 0.06f, 0.063f,
                                         0.1f,  0.084f, 0.16f,  0.1f};
constexpr int kClubsShown = 5;
constexpr float kSwitchSeconds = 6.0f;

ui::Node PlaceLine(ui::Node line, int index) {
    const float top = 0.78f - 0.122f * index;
    return line.Anchor(0, top - 0.108f, 1, top).Inset(24, 0, 24, 0);
}

// The nine cells must keep the order of the header's titles and of `kHomeTeamRankWidths`. `leader`
// is what the games back are counted from.
std::vector<TableCell> StandingsCells(int rank, const TeamSeasonRecord& record,
                                      const TeamSeasonRecord& leader) {
    // Copied so that the click action holds the number and not a reference to `record`.
    const int teamId = record.teamId;
    return {rank,
            {GetTeamName(teamId), [teamId] { ShowReadOnlyTeam(teamId); }},
            record.wins,
            record.draws,
            record.losses,
            SeasonSimulationStore::WinPctText(record),
            TeamGamesBackText(leader, record),
            TeamLastTenText(teamId),
            TeamStreakText(teamId)};
}

// Returns a reference, so that the rotator's assignment changes the page state itself.
bool& ShowingPitchers() {
    return PageState<HomeRankingMode>().homePlayerRankingPitchers;
}

// Both views stay built and only their visibility changes. The child names must match those given
// in `BuildCombinedPlayerRankingPanel`.
void ShowRankingMode(ui::Node card) {
    card.Child("HitterRankingView").Visible(!ShowingPitchers());
    card.Child("PitcherRankingView").Visible(ShowingPitchers());
    card.Child("PlayerRankMode").Text(T(ShowingPitchers() ? "투수" : "타자"));
}

// Shows before it waits, so the card is right from the first pass and not only after six seconds.
// The loop has no end of its own.
Routine HomePlayerRankingRotator(ui::Node card) {
    while (true) {
        ShowRankingMode(card);
        co_await WaitReal(kSwitchSeconds);
        ShowingPitchers() = !ShowingPitchers();
    }
}

}  // namespace

void BuildTeamRankingPanel(ui::Node card) {
    SectionTitle(card, "팀 순위");
    MoreButton(card, OpenTeamRankingModal);
    PlaceLine(BuildHomeTableHeader(
                  card, {"순위", "팀", "승", "무", "패", "승률", "게임차", "최근10", "연속"},
                  kHomeTeamRankWidths),
              0);

    const RefList<TeamSeasonRecord> ranked = RankedTeamRecords();
    const std::vector<int> ranks = TeamRankNumbers(ranked);
    // With no records the loop does not run, so `ranked[0]` is not read from an empty list.
    for (int i = 0; i < std::min(kClubsShown, Count(ranked)); ++i) {
        const int teamId = ranked[i]->teamId;
        const RowLook look{i, TeamColor(teamId), teamId == SelectedTeamId()};
        const std::vector<TableCell> cells = StandingsCells(ranks[i], *ranked[i], *ranked[0]);
        PlaceLine(BuildHomeTableRow(card, cells, kHomeTeamRankWidths, look), i + 1);
    }
}

void BuildCombinedPlayerRankingPanel(ui::Node card, const SeasonLines& leaguePlayers) {
    SectionTitle(card, "선수 순위");
    // The mode label follows the title's measured width: a title 80 wide ends at 104, and the
    // label starts at 116. A longer translation pushes it along.
    const float titleEnd = 24 + card.Child("SectionTitle").NeededWidth();
    // Left empty because `ShowRankingMode` writes the text.
    FitText(card, "PlayerRankMode", "", Bold(14, palette::kAccent))
        .Pin(ui::kTopLeft, {titleEnd + 12, -21}, {64, 36});
    BuildCompactPlayerRankingView(card.AddGroup("HitterRankingView"), false, leaguePlayers);
    BuildCompactPlayerRankingView(card.AddGroup("PitcherRankingView"), true, leaguePlayers);
    // The mode is read at the click, so the full ranking opens on the list then in sight.
    MoreButton(card, [] { OpenPlayerRankingModal(ShowingPitchers()); });
    // Comes last, since the routine looks up the label and both views by name.
    card.Run(HomePlayerRankingRotator(card));
}

}  // namespace FreshLobbyRuntime
