#pragma once

#include "data/record_list.h"
#include "data/records/player_data.h"
#include "data/records/staff_data.h"
#include "data/records/team_data.h"

#include <initializer_list>
#include <span>
#include <string_view>

/// How the rest of the game reads the league data. Records are handed out live, never copied, and
/// every look-up is indexed. While the loader holds nothing, the per-club getters answer from the
/// active league's files.
namespace FrontOfficeDataAccess {

/// The user's club, at least 1.
int SelectedTeamId();

/// A new list of the club's players, in list order.
RefList<PlayerData> GetTeamPlayers(int teamId);

/// A new list of the club's staff, in list order.
RefList<StaffData> GetTeamStaff(int teamId);

/// The same lists without the copy, for reading loops; see `RecordList::OfTeam`.
const RefList<PlayerData>& ViewTeamPlayers(int teamId);
const RefList<StaffData>& ViewTeamStaff(int teamId);

/// The club's first staff member whose role is `role` or begins with it, or null.
StaffRef GetTeamStaffByRole(int teamId, std::string_view role);

/// The ablest of the club's staff who hold one of the roles (ties to the lowest id), or null.
StaffRef GetBestTeamStaffByRoles(int teamId, std::span<const std::string_view> roles);
StaffRef GetBestTeamStaffByRoles(int teamId, std::initializer_list<std::string_view> roles);

/// A club of the active league, or null.
TeamRef GetTeam(int teamId);

/// A player of the active league, or null.
PlayerRef GetPlayer(int playerId);

/// A player or club of the active league or else of a database country, or null.
PlayerRef FindKnownPlayer(int playerId);
TeamRef FindKnownTeam(int teamId);

/// The active league's live lists themselves: adding to one adds to the league.
RecordList<PlayerData>& AllPlayersSnapshot();
RecordList<TeamData>& AllTeamsSnapshot();
RecordList<StaffData>& AllStaffSnapshot();

bool IsRegisteredActivePlayer(int playerId);
bool IsActiveLeagueTeam(int teamId);

/// Moves a player into the active league; false when he is there already.
bool PromoteToActiveRoster(PlayerRef player);

/// Moves a player whose `team_id` names a club abroad out to the databases; false for any other.
bool DemoteFromActiveRoster(PlayerRef player);

/// Puts a saved career's lists in place of the active league's.
void RestoreSnapshot(RefList<PlayerData> players, RefList<TeamData> teams,
                     RefList<StaffData> staff);

/// Forgets what was read from the files in the loader's stead.
void ResetFallbackCache();

}  // namespace FrontOfficeDataAccess
