#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/records/player_data.h"
#include "ui/node.h"

// The pieces of a player's page. `focusRole` is the role whose attributes are highlighted, if any.
namespace FreshLobbyRuntime {

void BuildPlayerPositionMap(ui::Node card, const PlayerData& player);
void BuildPlayerSuitabilityList(ui::Node card, const PlayerData& player, std::string_view focusRole,
                                const std::function<void(const std::string& role)>& onRoleClick);
void BuildPlayerStats(ui::Node card, const PlayerData& player, std::string_view focusRole);
/// The button "제안" and the menu of actions behind it.
void BuildProposalMenu(ui::Node card, const PlayerRef& player);

/// Shows him beside a team-mate, or says that he must be scouted first.
void OpenPlayerCompareModal(const PlayerRef& player);

}  // namespace FreshLobbyRuntime
