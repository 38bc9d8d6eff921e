#pragma once

#include <vector>

#include "data/records/player_data.h"
#include "engine/lineup/lineup_editing.h"
#include "office/notice.h"

/// Players joining and leaving clubs.
namespace FreshLobbyRuntime {

/// Sends a first-team player down when the club's entry is full without him.
void EnsureFirstTeamEntryRoom(PlayerData& player, int teamId);

/// Enters a player who has just joined the club: in the active league or the databases, wherever
/// the club plays, with a squad number of his own and a place on one of its teams.
void RegisterPlayerInActiveLeague(const PlayerRef& player, int teamId);

/// Moves the player, who keeps his contract.
void TransferPlayerContractIntact(const PlayerRef& player, int newTeamId);

/// Vacates these players' places in the user's lineup, batting order and rotation.
void ClearDepartedPlayersFromUserLineup(const std::vector<int>& playerIds);

/// Ends the contract of one of the user's players.
Notice ReleasePlayerToFreeAgency(const PlayerRef& player);

}  // namespace FreshLobbyRuntime
