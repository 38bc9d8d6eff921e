/*
 * Shows the searchable player table: the filter bar on top, and below it the players that pass the
 * active filters, in the chosen order. The sort order lives in the page state, so a click on a
 * sortable heading changes it there and draws the whole page again.
 */
#include <string>
#include <string_view>

#include "core/lists.h"
#include "data/localization.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/page_state.h"
#include "lobby/shell/pages.h"
#include "lobby/staff/scouting/scout_filters.h"
#include "lobby/staff/staff_pages.h"
#include "lobby/team/player_table.h"
#include "office/offers/market/market_status.h"
#include "office/scouting/scout_requests.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

// Applies at the sorting step, after the filters have gone through the full player list.
constexpr int kMostRows = 220;

std::string ScoutHeaderLabel(std::string_view label, ScoutSortKey key) {
    const ScoutSort& sort = PageState<ScoutSort>();
    // Only the column in use carries an arrow. Sorted by age in descending order, the age heading
    // ends in " ▼" and the ability heading stays plain.
    if (key != sort.scoutSortKey) return T(label);
    return T(label) + (sort.scoutSortDescending ? " ▼" : " ▲");
}

PlayerColumn SortableColumn(std::string_view label, float width, void (*fill)(const PlayerCell&),
                            ScoutSortKey key) {
    // The heading text is fixed when the column is made, so the arrow can move only because the
    // click rebuilds the page after the toggle.
    return {ScoutHeaderLabel(label, key), width, fill, [key] {
                ToggleScoutSort(PageState<ScoutSort>(), key);
                ShowScoutDatabase();
            }};
}

// The widths are shares of the table and add up to 1, so widening one column means narrowing
// another.
PlayerColumns DatabaseColumns() {
    return {
        {"상태", 0.08f,
         [](const PlayerCell& cell) { BadgeCell(cell, ScoutMarketStatus(*cell.player)); }},
        {"선수", 0.22f, NameCell},
        {"팀", 0.19f, [](const PlayerCell& cell) { cell.Text(PlayerClubName(*cell.player)); }},
        {"포지션", 0.09f, PositionCell},
        SortableColumn("나이", 0.07f, AgeCell, ScoutSortKey::Age),
        SortableColumn("수행능력", 0.11f, PerformanceCell, ScoutSortKey::Ability),
        {"연봉", 0.13f, SalaryCell},
        {"계약", 0.11f, ContractCell},
    };
}

}  // namespace

void ShowScoutDatabase() {
    ProcessScoutReports();
    const ui::Node page = BeginPage(page_id::kScoutDatabase, "선수 데이터베이스",
                                    "국내 리그 선수와 FA·해외 2군 통합 검색");
    BuildScoutFilters(Card(page, "ScoutFilters", palette::kGlass).TopStrip(0, 134));

    const RefList<PlayerData> found = FilterScoutPlayers(GetAllPlayers(), ActiveScoutFilters());
    // The top inset of 150 clears the filter strip of 134 and leaves a gap of 16.
    BuildTable(page, "ScoutTable", SortScoutPlayers(found, PageState<ScoutSort>(), kMostRows),
               DatabaseColumns())
        .Inset(0, 0, 0, 150);
}

}  // namespace FreshLobbyRuntime
