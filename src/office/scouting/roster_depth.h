#pragma once

#include <string_view>

#include "data/records/player_data.h"

/// How well the first team covers each place in the field.
namespace FreshLobbyRuntime {

/// Whether it is one of the player's positions. Anybody but a pitcher can be the designated hitter.
bool CanCoverPosition(const PlayerData& player, std::string_view position);

/// The user's first team without its pitchers.
RefList<PlayerData> FirstTeamPositionPlayers();

/// Those of the players who can cover the position, best first.
RefList<PlayerData> RosterDepthPlayers(const RefList<PlayerData>& players,
                                       std::string_view position);

/// The players' mean suitability for the position, from 0 to 5 dots.
float RosterDepthAverageDots(const RefList<PlayerData>& players, std::string_view position);

/// From 0 to 28: how much the candidate would add where the user's club is thin, old or weak.
float RosterDepthNeedBonus(const PlayerData& candidate);

}  // namespace FreshLobbyRuntime
