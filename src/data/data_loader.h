#pragma once

#include "data/record_list.h"
#include "data/records/player_data.h"
#include "data/records/staff_data.h"
#include "data/records/team_data.h"

#include <string_view>

/// Holds the league data for the whole run. Its lists are empty until the first load.
class DataLoader {
public:
    static DataLoader& Instance();

    // The active league.
    RecordList<PlayerData> allPlayers;
    RecordList<TeamData> allTeams;
    RecordList<StaffData> allStaff;

    // All the other selected countries together.
    RecordList<PlayerData> databasePlayers;
    RecordList<TeamData> databaseTeams;
    RecordList<StaffData> databaseStaff;

    /// Rebuilds all six lists from the packaged files of the `GameManager`'s selection.
    void LoadAllData();

    RefList<PlayerData> GetTeamPlayers(int teamId) const { return allPlayers.OfTeam(teamId); }
    RefList<StaffData> GetTeamStaff(int teamId) const { return allStaff.OfTeam(teamId); }
    PlayerRef GetPlayerById(int id) const { return allPlayers.Find(id); }
    TeamRef GetTeamById(int teamId) const { return allTeams.Find(teamId); }

    /// The club's first staff member whose role is `role` or begins with it, or null.
    StaffRef GetTeamStaffByRole(int teamId, std::string_view role) const;
};
