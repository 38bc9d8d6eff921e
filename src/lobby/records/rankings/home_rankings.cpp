/*
 * Draws the home card's short ranking: a line of category tabs, a header and up to five players.
 * The chosen key lives in the page state that the pop-up also uses. A tab stores its key there and
 * shows the home page again, and the next build reads the key back.
 */
#include <algorithm>
#include <string>

#include "lobby/home/home_page.h"
#include "lobby/records/ranking_views.h"
#include "lobby/records/rankings/rank_categories.h"
#include "lobby/shell/kit/tables.h"
#include "lobby/shell/kit/widgets.h"

namespace FreshLobbyRuntime {
namespace {

// The pop-up also offers "R" for hitters. When that is the chosen key, no tab here is lit, yet the
// table still ranks by it.
constexpr std::string_view kHomeHitterRankCategories[] = {"AVG", "HR", "RBI", "SB", "OPS", "WAR"};
constexpr std::string_view kHomePitcherRankCategories[] = {"W", "ERA", "SO", "SV", "WHIP", "WAR"};
// The player and club columns hold the longest names of every league, "안드레스 콘트레라스(RF)"
// and "미니애폴리스 코디액스" among them, at the smallest readable size.
constexpr float kWidths[] = {0.11f, 0.39f, 0.36f, 0.14f};
constexpr int kPlayersShown = 5;

/// Line 0 holds the tabs and line 1 the header.
ui::Node PlaceLine(ui::Node line, int index) {
    const float top = 0.80f - 0.108f * index;
    return line.Anchor(0, top - 0.096f, 1, top).Inset(16, 0, 16, 0);
}

void BuildHomeRankTabs(ui::Node row, bool pitchers) {
    row.Row({.spacing = 6, .share = true});
    for (const std::string_view key :
         pitchers ? kHomePitcherRankCategories : kHomeHitterRankCategories) {
        const bool selected = key == ChosenRankCategory(pitchers);
        const ui::Node tab =
            Tile(row, "HomeRankTab", selected ? palette::kAccent : palette::kHomeRowB,
                 selected ? palette::kGood : palette::kHomeCardBorder);
        FitText(tab, "Label", FindRankCategory(pitchers, key).label,
                Bold(14, selected ? palette::kHomeTodayInk : palette::kMuted, ui::kCenter));
        tab.OnClick([pitchers, key] {
            ChosenRankCategory(pitchers) = key;
            ShowHome();
        });
    }
}

}  // namespace

void BuildCompactPlayerRankingView(ui::Node view, bool pitchers, const SeasonLines& leaguePlayers) {
    const RankCategory& category = FindRankCategory(pitchers, ChosenRankCategory(pitchers));
    BuildHomeRankTabs(PlaceLine(view.AddGroup("HomeRankTabs"), 0), pitchers);
    PlaceLine(
        BuildHomeTableHeader(view, {"순위", "선수", "팀", std::string(category.label)}, kWidths),
        1);

    const LeaderBoard board(pitchers, category, leaguePlayers, kPlayersShown);
    // A board with fewer than five players leaves the remaining lines empty.
    for (int i = 0; i < std::min(kPlayersShown, board.Size()); ++i) {
        PlaceLine(BuildHomeTableRow(view, board.Cells(i), kWidths, board.Look(i)), i + 2);
    }
}

}  // namespace FreshLobbyRuntime
