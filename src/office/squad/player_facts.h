#pragma once

#include <string>

#include "data/records/player_data.h"

// What the manager gets to read about a player, the same on every page.
namespace FreshLobbyRuntime {

/// Ratings are open for the user's own players and for those whom a scout has reported on.
bool CanViewPlayerStats(const PlayerData& player);

/// These give "-" for a player without a number, a salary or a contract.
std::string PlayerNumberText(const PlayerData& player);
std::string PlayerSalaryText(const PlayerData& player);
/// "3년 / 2028년까지".
std::string PlayerContractText(const PlayerData& player);

}  // namespace FreshLobbyRuntime
