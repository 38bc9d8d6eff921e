#pragma once

#include <string_view>

#include "data/records/player_data.h"
#include "ui/node.h"

namespace legacy {

class TeamManagementBatterController;

/// Lets a row of the batters board be dragged onto a position, or up and down the batting order.
class LineupRowDragHandler {
public:
    LineupRowDragHandler(ui::Node row, TeamManagementBatterController& controller, int playerId,
                         bool isStarter);

    int PlayerId() const { return playerId_; }
    bool IsStarter() const { return isStarter_; }
    void MarkDroppedOnPositionSlot() { droppedOnPositionSlot_ = true; }

private:
    /// True to move the row, false to scroll the list.
    bool DecideDragMode(const ui::Pointer& pointer) const;
    bool IsPointerInOrderColumn(Vec2 pixel) const;
    void EndDrag();
    void ResetDragState();

    ui::Node row_;
    TeamManagementBatterController& controller_;
    int playerId_;
    bool isStarter_;
    bool droppedOnPositionSlot_ = false;
};

/// The four texts of a hitter's row.
class LineupRowUI {
public:
    explicit LineupRowUI(ui::Node row);

    /// With the ability as a whole number.
    void SetData(int order, const PlayerRef& player, std::string_view position,
                 float ability) const;
    void SetTexts(std::string_view order, const PlayerRef& player, std::string_view position,
                  std::string_view ability) const;

private:
    ui::Node orderText_;
    ui::Node nameText_;
    ui::Node positionText_;
    ui::Node abilityText_;
};

}  // namespace legacy
