#pragma once

#include <string>
#include <string_view>

#include "core/ref.h"
#include "data/records/player_data.h"

namespace FreshLobbyRuntime {

/// The players of the user's club, without a copy: good until anybody joins, leaves or changes
/// club, so a loop that moves players must run over a copy.
const RefList<PlayerData>& GetPlayers();

/// Those of them who are on the first team.
RefList<PlayerData> GetFirstTeamPlayers();

/// Every known player once: the active league's, then those of the database countries.
RefList<PlayerData> GetAllPlayers();

/// The players of the league's clubs and its free agents.
RefList<PlayerData> GetLeaguePlayers();

/// A player of the user's club, or null.
PlayerRef PlayerById(int playerId);

/// Any known player, or null.
PlayerRef PlayerByAnyId(int playerId);

/// What screens show as a player's club: its name, "FA" for a free agent, else "-".
std::string PlayerClubName(const PlayerData& player);

/// Sorts positions from catcher to closer, unknown ones last.
int PositionRank(std::string_view position);

/// Freshness from 0 to 1; only pitchers tire.
float CurrentHealthPercent(const PlayerData& player);

}  // namespace FreshLobbyRuntime
