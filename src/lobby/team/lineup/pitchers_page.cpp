/*
 * Draws the user's pitching staff: the rotation's slots above, the scrolling bullpen below. Slots
 * and bullpen rows can be dragged, and the slots also take drops. A drop assigns the pitcher to
 * that turn in the lineup and refreshes the page, which then reads the lineup anew.
 * EnsurePitcherState runs before the page reads the lineup and again before an assignment changes
 * it.
 */
#include <fmt/format.h>

#include <vector>

#include "core/lists.h"
#include "data/localization.h"
#include "engine/lineup/game_lineup.h"
#include "engine/lineup/lineup_editing.h"
#include "engine/lineup/lineup_state.h"
#include "engine/lineup/picking.h"
#include "engine/ratings/position_ratings.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "lobby/team/lineup/drag_kit.h"
#include "lobby/team/lineup/sheet_parts.h"
#include "lobby/team/team_pages.h"
#include "lobby/team/team_tabs.h"
#include "office/day/blockers.h"
#include "office/squad/team_sheets.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

// The list is built under this name and the refresh after a drop asks for it by the same one, so
// the two must stay equal.
constexpr char kListName[] = "BullpenList";

/// A turn that nobody holds stands out, and the one that comes next says so: that game cannot
/// start until a pitcher is dropped on it.
void MarkVacantSlot(ui::Node slot, int index, bool nextTurn) {
    slot.Outline(palette::kWarningRed, nextTurn ? 3 : 2);
    // "Name" here and "Title" below are children made by RotationSlot; renaming them there breaks
    // this lookup.
    slot.Child("Name").Text(T("비어 있음")).Tint(palette::kWarningRed);
    if (nextTurn) {
        // Replaces the plain turn that RotationSlot wrote, since a vacant slot is never passed as
        // startsNext. Index 2 gets the number 3.
        slot.Child("Title")
            .Text(fmt::format("{}{}", index + 1, T("선발 · 다음 등판")))
            .Tint(palette::kWarningRed);
    }
}

void BuildStarterSlot(ui::Node card, int index, const PlayerRef& pitcher, bool startsNext,
                      bool nextTurn) {
    const ui::Node slot =
        RotationSlot(card, fmt::format("Starter_{}", index + 1), index, pitcher, startsNext);
    if (!pitcher) MarkVacantSlot(slot, index, nextTurn);
    // Without an injury this is an empty node, and the placing calls run on it all the same.
    AddTeamManagementInjuryBadge(slot, pitcher).Anchor(ui::kTopRight).At(-28, -22);
    AbilityDots(slot, pitcher ? PitcherSuitabilityDots(*pitcher, Positions::kStarter) : 0)
        .Anchor(0.28f, 0.24f, 0.72f, 0.38f);
    HealthBar(slot, pitcher ? CurrentHealthPercent(*pitcher) : 0).Anchor(0.16f, 0.1f, 0.84f, 0.17f);

    // Holds only the index, by value, because it runs long after this function has returned.
    const auto takeSlot = [index](int playerId) {
        EnsurePitcherState();
        AssignStarterPitcher(playerId, index);
        RefreshPageKeepingScroll(kListName);
    };
    // A vacant slot passes 0 as its target, which IsCompatible reads as nobody to clash with.
    MakeDropZone(slot, {DragItemType::Pitcher, pitcher ? pitcher->id : 0, takeSlot});
    // The slot is source and target at once, so a starter can be carried to another turn. A vacant
    // one has nobody to carry.
    if (pitcher) MakeDragItem(slot, {pitcher->id, DragItemType::Pitcher});
}

void BuildStarterSlots(ui::Node card) {
    SectionTitle(card, "선발 로테이션");
    const PlayerRef next = GetGameStartingPitcher(SelectedTeamId());
    const std::vector<int>& rotation = UserLineup().starterPitchers;
    // With no rotation, -1 matches no slot, so none is marked as the next turn.
    const int nextTurn = rotation.empty() ? -1 : TodaysRotationSlot();
    for (int i = 0; i < kRotationSlots; ++i) {
        // A rotation shorter than the card and an id without a player both end as a vacant slot.
        const PlayerRef pitcher = i < Count(rotation) ? PlayerById(rotation[i]) : nullptr;
        // The first flag follows the pitcher who starts the next game, the second the turn itself,
        // so a turn that is due can be marked even when nobody holds it.
        BuildStarterSlot(card, i, pitcher, pitcher && pitcher == next, i == nextTurn);
    }
}

void RelieverNameCell(const PlayerCell& cell) {
    NameCell(cell);
    AddTeamManagementInjuryBadge(cell.Box(), cell.player).Anchor(ui::kLeft).At(19, 0);
}

void RoleDotsCell(const PlayerCell& cell) {
    AbilityDotsInCell(cell, OwnRoleDots(*cell.player));
}

void BuildBullpenList(ui::Node card) {
    // The widths are shares of the row and add up to 1: five of 0.11, then 0.27 and 0.18.
    const PlayerColumns columns = {
        {"포지션", 0.11f, PositionCell},   {"등번호", 0.11f, NumberCell},
        {"이름", 0.27f, RelieverNameCell}, {"ERA", 0.11f, EraCell},
        {"이닝", 0.11f, InningsCell},      {"수행능력", 0.18f, RoleDotsCell},
        {"체력", 0.11f, HealthCell}};
    // Capturing by reference is enough, as BuildDragList calls this for its rows before it
    // returns.
    const auto buildRow = [&](ui::Node row, const PlayerRef& pitcher, int index) {
        FillPlayerRow(row, columns, pitcher, index);
        // Reads the id without a check, so BullpenListRows must not hand over a null row, though
        // BuildDragList itself would allow one.
        MakeDragItem(row, {pitcher->id, DragItemType::Pitcher});
    };
    BuildDragList(card, kListName, BullpenListRows(), columns, buildRow).Inset(22);
}

}  // namespace

void ShowTeamPitchers() {
    EnsurePitcherState();
    const ui::Node page = BeginTeamPage(page_id::kTeamPitchers);
    BuildStarterSlots(Card(page, "StarterRotation").Anchor(0, 0.62f, 1, 0.91f));
    BuildBullpenList(Card(page, "Bullpen").Anchor(0, 0, 1, 0.605f));
}

}  // namespace FreshLobbyRuntime
