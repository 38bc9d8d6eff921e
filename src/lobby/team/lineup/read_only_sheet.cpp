/*
 * Shows another club's team without any way to change it: either the position board beside the
 * batting order, or the rotation above the bullpen. ShowReadOnlyTeam is the way in; it sorts out
 * the club, draws the tabs and then one of the two views. A tab stores its mode in the page state
 * and calls ShowReadOnlyTeam again, so the choice carries over to the next club's sheet. Ability
 * dots on the board and in the rotation appear only for players whose stats the user may see.
 */
#include <fmt/format.h>

#include <utility>

#include "core/lists.h"
#include "engine/lineup/picking.h"
#include "engine/ratings/position_ratings.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/page_state.h"
#include "lobby/shell/pages.h"
#include "lobby/team/lineup/sheet_parts.h"
#include "lobby/team/team_pages.h"
#include "lobby/team/team_tabs.h"
#include "office/squad/player_facts.h"
#include "office/squad/team_sheets.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

/// The view chosen last, on whichever club's sheet.
enum class ReadOnlyTeamMode { Batters, Pitchers };

// Rows and columns come by value so that they can be moved on into the table. The inset of 72
// keeps the table clear of the title.
void BuildSheetTable(ui::Node card, std::string_view title, RefList<PlayerData> rows,
                     PlayerColumns columns) {
    SectionTitle(card, title, "보기 전용");
    BuildTable(card, "ReadOnlyTeamTable", std::move(rows), std::move(columns))
        .Inset(22, 22, 22, 72);
}

void ReadOnlyPositionSlot(ui::Node field, std::string_view position, const PlayerRef& player) {
    const ui::Node slot = BoardSlot(field, "ReadOnlyPos_", position, palette::kMuted);
    // An empty position takes the same path: SlotName writes "-" for null.
    LinkToPlayer(SlotName(slot, player, 14), player).Anchor(0.24f, 0.42f, 0.96f, 0.92f);
    // The null test must stay first, since the second one dereferences the player. An empty
    // position and a player with hidden stats both get the "-" below, but the latter keeps his
    // name and link.
    if (player && CanViewPlayerStats(*player)) {
        AbilityDots(slot, PositionSuitabilityDots(*player, position))
            .Anchor(0.34f, 0.13f, 0.86f, 0.41f);
    } else {
        Text(slot, "Locked", "-", Bold(14, palette::kMuted, ui::kCenter))
            .Anchor(0.24f, 0.04f, 0.96f, 0.42f);
    }
}

void BuildReadOnlyBatters(ui::Node sheet, int teamId) {
    // One list feeds both halves: the board searches it by position, while the table takes its
    // order as the batting order.
    const RefList<PlayerData> lineup = ExpectedLineup(teamId);
    const ui::Node board =
        Card(sheet, "ReadOnlyPositionBoard").Anchor(0, 0, 0.58f, 1).Inset(0, 0, 7, 0);
    SectionTitle(board, "포지션 보드", "수정 불가");
    const ui::Node field = BuildBoardField(board);
    for (const std::string_view position : Positions::kLineup) {
        // If two batters had the same position, the board would show the first one found, and the
        // table would still list both. The search dereferences the entries, so the lineup must
        // hold no null.
        ReadOnlyPositionSlot(field, position, FirstWhere(lineup, [=](const PlayerRef& batter) {
                                 return batter->position == position;
                             }));
    }

    // The turn is the row's place in the lineup, counted from 1; nothing is read from the player.
    const auto turnCell = [](const PlayerCell& cell) { cell.Text(cell.rowIndex + 1); };
    BuildSheetTable(Card(sheet, "ReadOnlyBattingOrder").Anchor(0.58f, 0, 1, 1).Inset(7, 0, 0, 0),
                    "타순", lineup,
                    {{"타순", 0.12f, turnCell},
                     {"이름", 0.34f, NameCell},
                     {"포지션", 0.16f, PositionCell},
                     {"타율", 0.14f, AverageCell},
                     {"수행능력", 0.24f, ScoutedPerformanceCell}});
}

void BuildReadOnlyPitchers(ui::Node sheet, int teamId) {
    const auto [starters, bullpen] = PitchersByRole(teamId);
    const ui::Node rotation = Card(sheet, "ReadOnlyStarters").Anchor(0, 0.66f, 1, 1);
    SectionTitle(rotation, "선발 로테이션", "수정 불가");
    for (int i = 0; i < kRotationSlots; ++i) {
        // A club with three starters leaves indices 3 and 4 null, and RotationSlot shows those as
        // empty.
        const PlayerRef pitcher = i < Count(starters) ? starters[i] : nullptr;
        // The last argument is fixed at false, so no slot on this sheet is marked as the next to
        // start.
        const ui::Node slot =
            RotationSlot(rotation, fmt::format("ReadOnlyStarter_{}", i), i, pitcher, false);
        // Hidden stats only leave out the dots; the name and ERA were already written by
        // RotationSlot.
        if (pitcher && CanViewPlayerStats(*pitcher))
            AbilityDots(slot, OwnRoleDots(*pitcher)).Anchor(0.28f, 0.2f, 0.72f, 0.34f);
    }

    // The columns again share out exactly 1, with the contract in the place where the user's own
    // list has health.
    BuildSheetTable(Card(sheet, "ReadOnlyBullpen").Anchor(0, 0, 1, 0.645f), "불펜", bullpen,
                    {{"포지션", 0.11f, PositionCell},
                     {"등번호", 0.11f, NumberCell},
                     {"이름", 0.27f, NameCell},
                     {"ERA", 0.11f, EraCell},
                     {"이닝", 0.11f, InningsCell},
                     {"수행능력", 0.18f, ScoutedPerformanceCell},
                     {"계약", 0.11f, ContractCell}});
}

void BuildSheetTabs(ui::Node page, int teamId) {
    const ui::Node tabs = TabStrip(page, "ReadOnlyTeamTabs");
    // Copies what it needs, because the click comes after this function has ended. The mode must
    // be stored before ShowReadOnlyTeam is called, as that call reads it to pick the tab and the
    // view.
    const auto tab = [=](std::string_view name, std::string_view label, ReadOnlyTeamMode mode) {
        TabButton(tabs, name, label, mode == PageState<ReadOnlyTeamMode>(), [=] {
            PageState<ReadOnlyTeamMode>() = mode;
            ShowReadOnlyTeam(teamId);
        });
    };
    tab("ReadOnlyBatters", "타자", ReadOnlyTeamMode::Batters);
    tab("ReadOnlyPitchers", "투수", ReadOnlyTeamMode::Pitchers);
}

}  // namespace

void ShowReadOnlyTeam(int teamId) {
    // The user's own club goes to the page where it can be edited, before anything is drawn here.
    if (teamId == SelectedTeamId()) return ShowTeamManagement();
    // Returns before BeginPage, so an id outside the active league starts no new page.
    if (!FrontOfficeDataAccess::IsActiveLeagueTeam(teamId)) return;

    const ui::Node page =
        BeginPage(page_id::ReadOnlyTeam(teamId), GetTeamName(teamId), "상대 팀관리 / 보기 전용");
    BuildSheetTabs(page, teamId);
    const ui::Node sheet = page.AddGroup("ReadOnlyTeamManagement").Anchor(0, 0, 1, 0.91f);
    if (PageState<ReadOnlyTeamMode>() == ReadOnlyTeamMode::Batters)
        return BuildReadOnlyBatters(sheet, teamId);
    BuildReadOnlyPitchers(sheet, teamId);
}

}  // namespace FreshLobbyRuntime
