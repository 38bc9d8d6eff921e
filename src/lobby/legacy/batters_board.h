#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "data/records/player_data.h"
#include "data/team_lineups.h"
#include "lobby/legacy/position_slots.h"
#include "ui/node.h"

namespace legacy {

/// A diagram of the field beside the list of the club's hitters. The lineup is the board's own: it
/// is made anew at each load and never stored.
class TeamManagementBatterController {
public:
    /// Builds the empty slots and list into `panel`.
    explicit TeamManagementBatterController(ui::Node panel);

    ui::Node Panel() const { return panel_; }

    void LoadLineup();
    /// Two starters swap positions; a bench hitter takes the starter's place in the order.
    void AssignPlayerToPosition(int playerId, std::string_view targetPosition,
                                bool refreshImmediately);
    void RefreshAfterPositionDrop() { RefreshAll(); }
    /// Takes the batting order from the starters' rows as they stand on the screen.
    void ReorderStarterRowsByCurrentPosition();

    /// Dots from 0 to 5, fewer away from the player's own position.
    static float GetPositionAbility(const PlayerRef& player, std::string_view position);

private:
    void BuildDefaultLineup();
    void RenumberBattingOrder();
    void RefreshAll();
    void RefreshHitterRows();
    void AddHitterRow(const PlayerRef& player, const BatterLineupSlot* slot);
    PlayerRef FindPlayer(int playerId) const;
    BatterLineupSlot* SlotOf(int playerId);

    ui::Node panel_;
    std::map<std::string_view, PositionSlotUI> slots_;
    ui::Node lineupContent_;
    std::vector<ui::Node> rows_;  ///< With the one that a drag has lifted out of the list.
    RefList<PlayerData> teamPlayers_;
    RefList<PlayerData> allHitters_;  ///< Best first.
    TeamLineupData lineupData_;       ///< In batting order.
};

}  // namespace legacy
