/*
 * Builds the roster page: a filter bar above a table of players, whose number column opens a
 * dropdown for changing squad numbers. The filter and the order are kept in the page state;
 * changing either one updates that state and shows the page again, which works out the rows
 * afresh. Assigning a number rebuilds the page too, but through the refresh that keeps the table
 * scrolled where it was.
 */
#include "lobby/team/roster/roster_page.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "core/lists.h"
#include "core/number_text.h"
#include "data/localization.h"
#include "data/squad_numbers.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/page_state.h"
#include "lobby/shell/pages.h"
#include "lobby/shell/popups.h"
#include "lobby/team/player_table.h"
#include "lobby/team/team_pages.h"
#include "office/squad/player_facts.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

// Names the table when it is built and finds it again after a number is assigned, so both uses
// must share this constant for the scroll position to be kept.
constexpr char kTableName[] = "RosterTable";
constexpr float kNumberGap = 2.0f;

struct RosterView {
    RosterFilter rosterFilter = RosterFilter::All;
    RosterOrder order;
};

std::string RosterFilterLabel(RosterFilter filter) {
    if (filter == RosterFilter::FirstTeam) return T("1군");
    // Anything other than the two squads reads as "전체".
    return T(filter == RosterFilter::SecondTeam ? "2군" : "전체");
}

void OpenRosterFilterDropdown(ui::Node button) {
    std::vector<DropdownOption> options;
    for (const RosterFilter filter :
         {RosterFilter::All, RosterFilter::FirstTeam, RosterFilter::SecondTeam}) {
        // The filter is captured by value because the loop variable is gone by the time an option
        // is clicked. It is stored before `ShowRoster` runs, which reads it from the page state.
        const auto choose = [filter] {
            PageState<RosterView>().rosterFilter = filter;
            ShowRoster();
        };
        options.push_back(
            {RosterFilterLabel(filter), choose, filter == PageState<RosterView>().rosterFilter});
    }
    OpenDropdownList("RosterFilterDropdown", button, std::move(options), "RosterFilterOption");
}

std::string SquadCountText() {
    // The players are fetched once and kept in the lambda, so the three counts describe the same
    // list. They ignore the chosen filter, unlike the count in the page's subtitle.
    const auto count = [players = GetPlayers()](RosterFilter filter) {
        return CountIf(players, [=](const PlayerRef& player) {
            return PlayerMatchesRosterFilter(*player, filter);
        });
    };
    return fmt::format("{}{}{}{}{}{}{}", T("전체 "), count(RosterFilter::All), T("명   /   1군 "),
                       count(RosterFilter::FirstTeam), T("명   /   2군 "),
                       count(RosterFilter::SecondTeam), T("명"));
}

void BuildRosterFilterBar(ui::Node page, RosterFilter filter) {
    const ui::Node bar =
        AddShadow(Tile(page, "RosterFilterBar", Color::Bytes(18, 39, 32, 228), palette::kBorder),
                  12)
            .TopStrip(0, 66);
    Text(bar, "Label", "선수단 구분", Bold(15, palette::kMuted))
        .Anchor(0, 0, 0.14f, 1)
        .Inset(22, 0, 0, 0);
    const ui::Node button = Tile(bar, "RosterFilterButton", Color::Bytes(28, 73, 57, 245),
                                 Color::Bytes(110, 220, 154, 150))
                                .Anchor(0.14f, 0.22f, 0.25f, 0.8f);
    MakeButton(button, [button] { OpenRosterFilterDropdown(button); });
    Text(button, "Current", RosterFilterLabel(filter) + " ▼", Bold(15, palette::kInk, ui::kCenter));
    Text(bar, "Count", SquadCountText(), Plain(15, palette::kMuted))
        .Anchor(0.28f, 0, 1, 1)
        .Inset(10, 0, 12, 0);
}

void BuildNumberOption(ui::Node row, const PlayerRef& player, int number) {
    const Color fill =
        number == player->number ? Color::Bytes(38, 83, 63, 245) : Color::Bytes(20, 43, 35, 238);
    const ui::Node option = DropdownRow(row, "NumberOption", fill, kNumberGap, [player, number] {
        // Assigned before the refresh, so that the rebuilt table already shows the new number.
        AssignPlayerNumber(*player, number);
        RefreshPageKeepingScroll(kTableName);
    });
    // A number in use shows its holder's name and a free one shows "-", as in "7. -". Both can be
    // clicked.
    const PlayerRef holder = SquadNumberHolder(number);
    FitText(option, "Label", fmt::format("{}. {}", number, holder ? holder->name : "-"), Plain(15))
        .Inset(12, 0, 12, 0);
}

// Offers the numbers from 1 to `kHighestSquadNumber`. Rows count from 0, so row 0 offers number 1
// and 0 itself cannot be picked.
void OpenNumberDropdown(const PlayerRef& player, ui::Node anchor) {
    const ui::Node box = OpenDropdown("NumberDropdown", anchor, {290, 400});
    FitText(box, "Title", player->name + T(" 등번호"), Bold(16)).TopStrip(2, 40, 14);
    // The gap is part of the row's height, 36 + 2 = 38, so no spacing is passed separately. The
    // viewport's insets give back half a gap at either end, which turns 8 into 7 and 46 into 45.
    ui::MakeScrollView(
        box.AddGroup("Viewport").Inset(8, 8 - kNumberGap / 2, 8, 46 - kNumberGap / 2))
        .Rows(kHighestSquadNumber, 36 + kNumberGap, 0,
              [player](ui::Node row, int i) { BuildNumberOption(row, player, i + 1); });
}

void EditableNumberCell(const PlayerCell& cell) {
    const ui::Node text = cell.Text(PlayerNumberText(*cell.player));
    // The text node serves as the button and as the anchor of the dropdown. Node and player are
    // copied one by one, because `cell` may no longer exist when the click comes.
    MakeCellButton(text, [text, player = cell.player] { OpenNumberDropdown(player, text); });
}

void OverallCell(const PlayerCell& cell) {
    cell.Text(FormatNumber(cell.player->GetCurrentOverallRating(), "0.0"));
}
void ConditionCell(const PlayerCell& cell) {
    cell.Text(cell.player->condition);
}

}  // namespace

void ShowRoster() {
    const RosterView& view = PageState<RosterView>();
    // Fetched before the page is begun, because the subtitle tells how many rows pass the filter.
    const RefList<PlayerData> rows = RosterRows(view.rosterFilter, view.order);
    const ui::Node page =
        BeginPage(page_id::kRoster, "선수단",
                  fmt::format("{} / {} / {}{}", GetTeamName(), RosterFilterLabel(view.rosterFilter),
                              rows.size(), T("명")));
    BuildRosterFilterBar(page, view.rosterFilter);
    // The shares add up to 1, so a new column has to take its width from the others. The inset of
    // 76 leaves 10 below the filter bar, which is 66 high.
    BuildTable(page, kTableName, rows,
               {{"등번호", 0.10f, EditableNumberCell},
                {"이름", 0.30f, NameCell},
                {"포지션", 0.13f, PositionCell},
                {"나이", 0.10f, AgeCell},
                {"종합", 0.13f, OverallCell},
                {"컨디션", 0.12f, ConditionCell},
                {"체력", 0.12f, HealthCell}})
        .Inset(0, 0, 0, 76);
}

void ToggleRosterSort(RosterSortKey key) {
    // The order changes first, since `ShowRoster` sorts by what the page state holds.
    PageState<RosterView>().order.Toggle(key);
    ShowRoster();
}

}  // namespace FreshLobbyRuntime
