#pragma once

#include <string_view>

#include "core/color.h"
#include "data/records/player_data.h"
#include "lobby/team/player_table.h"
#include "ui/node.h"

// What the user's lineup editor and the other clubs' sheets have in common. Wherever a player is
// taken, null is an empty slot.
namespace FreshLobbyRuntime {

/// The ballpark in a card under its title.
ui::Node BuildBoardField(ui::Node card);
/// A box on that field with the position's code at its left.
ui::Node BoardSlot(ui::Node field, std::string_view namePrefix, std::string_view position,
                   Color codeColor);
/// The place of one of the five starters in the rotation's card: his turn, name and ERA.
ui::Node RotationSlot(ui::Node card, std::string_view name, int index, const PlayerRef& pitcher,
                      bool startsNext);

/// His name, or "-".
ui::Node SlotName(ui::Node parent, const PlayerRef& player, float fontSize);
/// No node unless he is injured.
ui::Node AddTeamManagementInjuryBadge(ui::Node parent, const PlayerRef& player);
void AverageCell(const PlayerCell& cell);

}  // namespace FreshLobbyRuntime
