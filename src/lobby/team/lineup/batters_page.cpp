/*
 * Builds the batters' page, with a board of positions on the left and the batting order on the
 * right. Both sides are made of plates that can be dragged and slots that accept them, and each
 * slot carries the lineup operation a drop on it performs. A drop goes through HandleDrop, which
 * applies the operation to the shared lineup state and builds the page again, so slots never
 * update themselves. The lineup state must be ensured before it is read or changed.
 */
#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>

#include "data/records/roster_levels.h"
#include "engine/lineup/lineup_editing.h"
#include "engine/lineup/lineup_state.h"
#include "engine/lineup/picking.h"
#include "engine/ratings/position_ratings.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "lobby/shell/popups.h"
#include "lobby/team/lineup/drag_kit.h"
#include "lobby/team/lineup/sheet_parts.h"
#include "lobby/team/team_pages.h"
#include "lobby/team/team_tabs.h"
#include "office/squad/team_sheets.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr char kListName[] = "BattingOrderList";
constexpr char kSlotPrefix[] = "Pos_";

/// One of the lineup's operations, given the dropped player; it answers with its refusal, if any.
using LineupChange = std::function<std::string(int playerId)>;

// A drop is applied at once, and the refresh runs whether it was accepted or refused. The list's
// name lets the refresh keep the scroll position, so it must be the one ShowTeamBatters gives the
// list.
void HandleDrop(const LineupChange& change, int playerId) {
    EnsureLineupState();
    const std::string refusal = change(playerId);
    // Building the page closes any notice, so the refusal comes after it.
    RefreshPageKeepingScroll(kListName);
    if (!refusal.empty()) ShowNotice(refusal);
}

// The zone is given the holder's id, or 0 for an empty slot. The operation is bound in ahead of
// time, which leaves the dropped player's id as the one open argument.
void AcceptBatters(ui::Node zone, const PlayerRef& holder, LineupChange change) {
    MakeDropZone(zone, {DragItemType::Batter, holder ? holder->id : 0,
                        std::bind_front(HandleDrop, std::move(change))});
}

/// While a batter is dragged, each position's outline tells how well he knows it.
void SetDragPreview(const PlayerRef& batter, bool active) {
    // The slots are looked up by name at the time of the drag, so the name built below must match
    // the prefix and position that PositionSlot passes to BoardSlot.
    const ui::Node field = ContentRoot().Find("Field");
    for (const std::string_view position : Positions::kLineup) {
        // Ending the drag passes no batter, which together with the width of 1 takes the preview
        // off again.
        const Color color = PositionSlotOutlineColor(active ? batter : nullptr, position,
                                                     palette::kBorder, palette::kGood);
        field.Child(fmt::format("{}{}", kSlotPrefix, position)).Outline(color, active ? 2 : 1);
    }
}

// An empty plate is not draggable, but the slot or row around it still accepts a drop.
void MakeBatterDraggable(ui::Node plate, const PlayerRef& batter) {
    if (batter)
        MakeDragItem(plate,
                     {batter->id, DragItemType::Batter, std::bind_front(SetDragPreview, batter)});
}

// Takes a null player too and then draws a darker, empty plate. The plate begins at 0.24 of the
// slot, leaving the part to its left uncovered.
ui::Node PlayerPlate(ui::Node slot, const PlayerRef& player, float dots) {
    const ui::Node plate = player ? Tile(slot, "PositionPlayerSlot", Color::Bytes(27, 60, 48, 246),
                                         Color::Bytes(90, 139, 112, 135))
                                  : Tile(slot, "PositionPlayerSlot", Color::Bytes(12, 28, 23, 165),
                                         Color::Bytes(64, 94, 79, 85));
    SlotName(plate, player, 14).Anchor(0.03f, 0.42f, 0.97f, 0.96f);
    AbilityDots(plate, dots).Anchor(0.15f, 0.1f, 0.85f, 0.42f);
    AddTeamManagementInjuryBadge(plate, player).Anchor(ui::kTopRight).At(-10, 4);
    return plate.Anchor(0.24f, 0, 1, 1).Inset(0, 5, 5, 5);
}

void PositionSlot(ui::Node field, std::string_view position) {
    const PlayerRef holder = PlayerById(UserLineup().HolderOf(position));
    const ui::Node slot = BoardSlot(field, kSlotPrefix, position, palette::kMuted);
    // The whole slot takes the drop, while only the plate on it can be picked up. The position is
    // captured by value for use after this call.
    AcceptBatters(slot, holder,
                  [position](int playerId) { return AssignBatterPosition(playerId, position); });
    MakeBatterDraggable(
        PlayerPlate(slot, holder, holder ? PositionSuitabilityDots(*holder, position) : 0), holder);
}

// For display only: the marker is neither a drop zone nor draggable, and shows whichever starter
// BestSuitedStarter returns. The plate is made clear so that the marker's own colours show
// through.
void PitcherMarker(ui::Node field) {
    const PlayerRef ace = BestSuitedStarter();
    const ui::Node marker = BoardSlot(field, kSlotPrefix, kAnyPitcherPosition, palette::kGood)
                                .Tint(Color::Bytes(18, 44, 34, 235))
                                .Outline(Color::Bytes(97, 230, 145, 140));
    PlayerPlate(marker, ace, ace ? PitcherSuitabilityDots(*ace, Positions::kStarter) : 0)
        .Tint(kClear)
        .Outline(kClear);
}

void BuildPositionField(ui::Node card) {
    SectionTitle(card, "포지션 보드");
    const ui::Node field = BuildBoardField(card);
    for (const std::string_view position : Positions::kLineup) PositionSlot(field, position);
    PitcherMarker(field);
}

void AddRosterSectionBadge(const PlayerCell& cell) {
    const auto badge = [&](std::string_view label, Color color) {
        const ui::Node box = cell.Box()
                                 .AddPanel("RosterSectionBadge", color)
                                 .Rounded(kRowCorner)
                                 .Anchor(0.1f, 0.24f, 0.9f, 0.76f);
        FitText(box, "Label", label, Bold(12, kWhite, ui::kCenter));
    };
    // The row decides first: the opening kLineupSlots rows are the starters, whoever is in them.
    // Only the rows after them are told apart by the player's team.
    if (cell.rowIndex < kLineupSlots) return badge("선발", Color::Bytes(43, 151, 99, 245));
    if (IsFirstTeamPlayer(cell.player)) return badge("교체", Color::Bytes(47, 75, 65, 245));
    badge("2군", Color::Bytes(64, 82, 105, 245));
}

void BatterNameCell(const PlayerCell& cell) {
    LinkToPlayer(cell.Text(cell.player ? cell.player->name : "-"), cell.player);
    AddTeamManagementInjuryBadge(cell.Box(), cell.player).Anchor(ui::kTopRight).At(-4, -8);
}

void CurrentPositionCell(const PlayerCell& cell) {
    cell.Text(CurrentPosition(cell.player));
}

// The dots rate him at the position he holds now, so the same batter can show a different number
// after a move.
void SuitabilityCell(const PlayerCell& cell) {
    if (cell.player)
        return AbilityDotsInCell(
            cell, PositionSuitabilityDots(*cell.player, CurrentPosition(cell.player)));
    cell.Text("-");
}

/// The list's columns. The first belongs to the row, the others to the plate that is dragged off
/// it.
const PlayerColumns kBattingColumns = {
    {"타순", 0.10f},
    {"구분", 0.15f, AddRosterSectionBadge},
    {"이름", 0.28f, BatterNameCell},
    {"포지션", 0.14f, CurrentPositionCell},
    {"타율", 0.13f, AverageCell},
    {"수행능력", 0.20f, SuitabilityCell},
};

void BuildBattingPlate(ui::Node row, const PlayerRef& batter, int index) {
    const float left = kBattingColumns.front().width;
    PlayerColumns columns(kBattingColumns.begin() + 1, kBattingColumns.end());
    // Widths are shares of the row, but the plate covers only what the first column leaves.
    // Dividing by 0.9 makes them shares of the plate: 0.28 becomes about 0.311, and the five again
    // add up to 1. This works on a copy, so the shared columns stay as they are.
    for (PlayerColumn& column : columns) column.width /= 1.0f - left;

    const Color fill =
        index < kLineupSlots ? Color::Bytes(29, 61, 49, 246) : Color::Bytes(19, 40, 33, 238);
    const ui::Node plate =
        batter ? Tile(row, "BattingPlayerSlot", fill, Color::Bytes(91, 139, 113, 130))
               : Tile(row, "BattingPlayerSlot", Color::Bytes(12, 29, 24, 180),
                      Color::Bytes(67, 98, 82, 90));
    FillPlayerRow(plate.Anchor(left, 0, 1, 1).Inset(0, 6, 6, 6), columns, batter, index);
    MakeBatterDraggable(plate, batter);
}

void BuildBattingRow(ui::Node row, const PlayerRef& batter, int index) {
    const int batterId = batter ? batter->id : 0;
    // The dash stays for rows past the starters, who have no turn to bat.
    const ui::Node turn = Text(row, "Order", "-", Bold(17, palette::kMuted, ui::kCenter))
                              .Anchor(0, 0, kBattingColumns.front().width, 1);
    if (index < kLineupSlots) {
        // A turn of the nine that nobody bats in keeps the game from starting.
        turn.Text(std::to_string(index + 1)).Tint(batter ? palette::kGood : palette::kWarningRed);
        row.Outline(batter ? Color::Bytes(77, 116, 96, 125) : palette::kWarningRed,
                    batter ? 1.0f : 2.0f);
        // Batter id and index are captured as they are now. That holds because a drop rebuilds the
        // page, and with it these handlers.
        AcceptBatters(row, batter, [=](int playerId) {
            return SwapBatterIntoStarterSlot(playerId, batterId, index);
        });
    } else {
        // The row's list follows from the batter in it. It sets the tint and also tells the swap
        // which list the drop landed in.
        const BatterList list =
            IsFirstTeamPlayer(batter) ? BatterList::Bench : BatterList::SecondTeam;
        row.Tint(list == BatterList::Bench ? Color::Bytes(12, 24, 20, 210)
                                           : Color::Bytes(19, 29, 35, 220));
        AcceptBatters(row, batter, [=](int playerId) {
            return SwapBatterRosterSlots(playerId, batterId, list);
        });
    }
    BuildBattingPlate(row, batter, index);
}

}  // namespace

void ShowTeamBatters() {
    // Comes first because the board reads the user's lineup while it is being built.
    EnsureLineupState();
    const ui::Node page = BeginTeamPage(page_id::kTeamBatters);
    BuildPositionField(Card(page, "PositionBoard").Anchor(0, 0, 0.56f, 0.91f).Inset(0, 0, 7, 0));
    const ui::Node order = Card(page, "BattingOrder").Anchor(0.56f, 0, 1, 0.91f).Inset(7, 0, 0, 0);
    BuildDragList(order, kListName, BattingListRows(), kBattingColumns, BuildBattingRow).Inset(22);
}

}  // namespace FreshLobbyRuntime
