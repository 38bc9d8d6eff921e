#pragma once

#include <string>
#include <vector>

#include "data/records/player_data.h"
#include "office/notice.h"

enum class PlayerAction {
    SendDown,
    CallUp,
    Renew,
    Watch,
    Unwatch,
    Compare,
    Release,
    Scout,
    Sign,
    Trade
};

// What the manager can do about a player from that player's page.
namespace FreshLobbyRuntime {

/// The menu for this player, from the top.
std::vector<PlayerAction> ProposalOptions(const PlayerData& player);
/// As it is displayed.
std::string ProposalLabel(PlayerAction action);

void SendToSecondTeam(PlayerData& player);
/// Refused while the first team is full without him.
Notice CallUpToFirstTeam(PlayerData& player);
/// Puts him on the list of recruitment targets, or takes him off it.
Notice SetPlayerWatched(const PlayerData& player, bool watched);
/// Sends a scout, or says why none is needed.
Notice OrderScouting(const PlayerData& player);

}  // namespace FreshLobbyRuntime
