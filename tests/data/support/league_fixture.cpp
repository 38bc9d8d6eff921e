/*
 * Puts the process-wide data stores into a known state and builds plain player and staff records
 * for tests. LoadLeague runs ResetLeagueData before it loads, so no league, lineup, tactic or
 * schedule of an earlier test is left under the new one. MakePlayer and MakeStaff touch no store,
 * so a caller must still put the record where the code under test looks for it.
 */
#include "tests/data/support/league_fixture.h"

#include <fmt/format.h>

#include "data/data_loader.h"
#include "data/front_office_data_access.h"
#include "data/game_manager.h"
#include "data/game_state_changes.h"
#include "data/records/roster_levels.h"
#include "data/schedule/league_schedule_service.h"
#include "data/team_lineups.h"
#include "data/team_tactics.h"

void ResetLeagueData() {
    GameManager::Instance() = {};
    FrontOfficeDataAccess::RestoreSnapshot({}, {}, {});
    FrontOfficeDataAccess::ResetFallbackCache();
    DataLoader& loader = DataLoader::Instance();
    loader.databasePlayers = RefList<PlayerData>{};
    loader.databaseTeams = RefList<TeamData>{};
    loader.databaseStaff = RefList<StaffData>{};
    TeamTacticsStore::Reset();
    TeamLineupManager::Instance().RestoreAll({});
    LeagueScheduleService::ClearCache();
    // The result is dropped on purpose: the call takes the changed mark, so it stays last, after
    // the steps that may have set it.
    GameSaveService::TakeGameStateChanged();
}

void LoadLeague(std::string_view leagueId, const std::vector<std::string>& databaseCountries) {
    ResetLeagueData();
    // The league is chosen after the reset, which replaces the GameManager and would wipe an
    // earlier choice, and before the load.
    GameManager::Instance().ConfigureLeague(leagueId, databaseCountries);
    DataLoader::Instance().LoadAllData();
}

PlayerRef MakePlayer(int id, int teamId, std::string_view position, int rating) {
    PlayerRef player = MakeRef(PlayerData{.id = id,
                                          .name = fmt::format("선수{}", id),
                                          .age = 27,
                                          .position = std::string(position),
                                          .roster_level = std::string(RosterLevels::kFirstTeam),
                                          .throw_hand = std::string(Hands::kRight),
                                          .bat_hand = std::string(Hands::kRight),
                                          .nationality = "KOR",
                                          .condition = 100,
                                          .primary_ovr = rating,
                                          .salary_million_krw = 100,
                                          .contract_years = 3,
                                          .contract_until_year = 2028});
    player->team_id = teamId;
    // Goes through the attribute table, so a new entry there gets the rating without a change
    // here.
    for (const PlayerAttribute& attribute : kPlayerAttributes) {
        player->stats.*attribute.field = rating;
    }
    // These follow the loop so that they stand even where the table lists the same field: a player
    // made with 70 still has an injuryFrequency of 35.
    player->stats.height = 183;
    player->stats.weight = 85;
    player->stats.injuryFrequency = 35;
    return player;
}

StaffRef MakeStaff(int id, int teamId, std::string_view role, int ability) {
    StaffRef member = MakeRef(StaffData{.id = id,
                                        .name = fmt::format("코치{}", id),
                                        .role = std::string(role),
                                        .nationality = "KOR",
                                        .age = 48,
                                        .salary_million_krw = 100,
                                        .contract_start_year = 2026,
                                        .contract_until_year = 2028});
    member->team_id = teamId;
    for (const StaffField field : kStaffAbilityFields) {
        (*member).*field = ability;
    }
    return member;
}
