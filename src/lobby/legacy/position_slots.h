#pragma once

#include <string_view>
#include <vector>

#include "ui/node.h"

namespace legacy {

/// Where a position, or "P", stands on a diagram of the field, in shares of the diagram.
Vec2 FieldPoint(std::string_view position);

/// A line of the detail panel: a position's name and its dots.
class PositionAbilitySlotUI {
public:
    explicit PositionAbilitySlotUI(ui::Node line);

    void SetSlot(std::string_view positionName, float rating) const;
    static Color GetColor(float rating);

private:
    ui::Node positionNameText_;
    std::vector<ui::Node> abilityDots_;
};

/// A position on the batters board, with who plays it and how well.
class PositionSlotUI {
public:
    PositionSlotUI(ui::Node slot, std::string_view position);

    void SetData(std::string_view playerName, float ability) const;
    void Clear() const { SetData("", 0.0f); }

private:
    ui::Node nameText_;
    std::vector<ui::Node> abilityDots_;
};

class TeamManagementBatterController;

namespace PositionSlotDropHandler {

/// Lets the slot take a row that is dragged from the board's list.
void Setup(ui::Node slot, TeamManagementBatterController& controller,
           std::string_view positionCode);

}  // namespace PositionSlotDropHandler
}  // namespace legacy
