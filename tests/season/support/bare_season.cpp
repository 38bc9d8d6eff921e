/*
 * Builds the small league that BareSeasonTest runs in and adds players and staff to it on request.
 * The league is configured first, because the number of clubs depends on it, and the season is
 * reset last, so that it starts from the new clubs.
 */
#include "tests/season/support/bare_season.h"

#include <fmt/format.h>

#include <utility>

#include "data/front_office_data_access.h"
#include "data/game_manager.h"
#include "data/records/staff_roles.h"
#include "season/league.h"
#include "tests/season/support/season_fixture.h"

BareSeasonTest::~BareSeasonTest() {
    ResetSeason();
    ResetLeagueData();
}

void BareSeasonTest::UseLeague(std::string_view leagueId) {
    ResetLeagueData();
    GameManager::Instance().ConfigureLeague(leagueId, {});
    RefList<TeamData> clubs;
    for (int id = 1; id <= SeasonSimulationStore::LeagueTeamCount(); ++id) {
        clubs.push_back(MakeRef(TeamData{
            .id = id, .name = fmt::format("구단{}", id), .stadium = fmt::format("구장{}", id)}));
    }
    // An empty list would be answered from the packaged files, so each holds somebody unattached.
    FrontOfficeDataAccess::RestoreSnapshot({MakePlayer(++lastId_, 0, "DH")}, std::move(clubs),
                                           {MakeStaff(1000, 0, StaffRoles::kManager)});
    ResetSeason();
}

// Players and staff draw on one counter. The constructor has used 1, so the first one added gets
// 2. Club 0 makes a free agent.
PlayerRef BareSeasonTest::Sign(int teamId, std::string_view position, int rating) {
    PlayerRef player = MakePlayer(++lastId_, teamId, position, rating);
    FrontOfficeDataAccess::AllPlayersSnapshot().Add(player);
    return player;
}

StaffRef BareSeasonTest::Hire(int teamId, std::string_view role, int ability) {
    StaffRef member = MakeStaff(++lastId_, teamId, role, ability);
    FrontOfficeDataAccess::AllStaffSnapshot().Add(member);
    return member;
}
