/*
 * Turns drags on a hitter's row into edits of the batters board, and writes the row's texts. A
 * press is first judged as a row drag or a scroll; when a drag ends, the handler tells the board
 * either to redraw after a drop on a position or to read the batting order anew.
 */
#include "lobby/legacy/lineup_rows.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "lobby/legacy/batters_board.h"
#include "lobby/legacy/panel_kit.h"

namespace legacy {

LineupRowDragHandler::LineupRowDragHandler(ui::Node row, TeamManagementBatterController& controller,
                                           int playerId, bool isStarter)
    : row_(row), controller_(controller), playerId_(playerId), isStarter_(isStarter) {
    // Two of the callbacks hold `this`, so the handler must stay at one address while the row can
    // be dragged.
    row.OnDrag({
        .accepts = [this](const ui::Pointer& pointer) { return DecideDragMode(pointer); },
        .begin = [row](const ui::Pointer&) { row.Lift().Opacity(0.75f); },
        .move = [row](const ui::Pointer& pointer) { row.MoveToScreen(pointer.position); },
        .end = [this](const ui::Pointer&) { EndDrag(); },
    });
}

// A sideways or evenly diagonal pull moves the row. A travel of 10 across and 30 down scrolls the
// list, unless the press began in the order column.
bool LineupRowDragHandler::DecideDragMode(const ui::Pointer& pointer) const {
    const Vec2 travel = pointer.position - pointer.pressPosition;
    return std::abs(travel.y) <= std::abs(travel.x) ||
           IsPointerInOrderColumn(pointer.pressPosition);
}

bool LineupRowDragHandler::IsPointerInOrderColumn(Vec2 pixel) const {
    // The column is never narrower than 80: a row 300 wide gives 66 and so uses 80, while one 500
    // wide gives 110.
    return row_.FromScreen(pixel).x <= std::max(80.0f, 0.22f * row_.Width());
}

void LineupRowDragHandler::EndDrag() {
    // A drop on a position wins over the row's height on the screen, so it does not also reorder
    // the batters. A bench row released elsewhere changes nothing.
    if (droppedOnPositionSlot_) {
        controller_.RefreshAfterPositionDrop();
    } else if (isStarter_) {
        controller_.ReorderStarterRowsByCurrentPosition();
    }
    ResetDragState();
}

void LineupRowDragHandler::ResetDragState() {
    row_.PutBack().Opacity(1.0f);
    // Without this the next drag would still count as a drop on a position.
    droppedOnPositionSlot_ = false;
}

LineupRowUI::LineupRowUI(ui::Node row)
    : orderText_(AddColumnText(row, "order", "", 0.02f, 0.12f)),
      nameText_(AddColumnText(row, "name", "", 0.16f, 0.58f).Ellipsis()),
      positionText_(AddColumnText(row, "position", "", 0.62f, 0.74f)),
      abilityText_(AddColumnText(row, "ability", "", 0.78f, 0.96f)) {}

void LineupRowUI::SetData(int order, const PlayerRef& player, std::string_view position,
                          float ability) const {
    SetTexts(std::to_string(order), player, position, FormatNumber(ability, "0"));
}

void LineupRowUI::SetTexts(std::string_view order, const PlayerRef& player,
                           std::string_view position, std::string_view ability) const {
    orderText_.Text(order);
    nameText_.Text(player ? fmt::format("#{} {}", player->number, player->name) : "-");
    positionText_.Text(position);
    abilityText_.Text(ability);
}

}  // namespace legacy
