/*
 * Loads leagues from a mix of hand-written and packaged files and checks what the shared
 * DataLoader and GameManager hold afterwards. The overlay's files have to be written before
 * LoadLeague, since the load is what reads them. Both singletons outlive a test, so each
 * expectation rests on the load or selection made in its own body.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/lists.h"
#include "data/data_loader.h"
#include "data/front_office_data_access.h"
#include "data/game_manager.h"
#include "tests/core/support/sandbox.h"
#include "tests/data/support/league_fixture.h"
#include "tests/data/support/resource_overlay.h"

using testing::ElementsAre, testing::HasSubstr;

namespace {

class Loading : public LeagueTest {
protected:
    DataLoader& loader = DataLoader::Instance();
    ResourceOverlay files;
};

TEST_F(Loading, ClubsAreRenumberedAndTheirPeopleFollow) {
    files.Write("Data/KBO/teams.json", R"({"teams":[{"id":10},{"id":30},{"id":20}]})");
    files.Write(
        "Data/KBO/players.json",
        R"({"players":[{"id":1,"team_id":30,"roster_level":"2군"},{"id":2},{"id":3,"team_id":99}]})");
    files.Write(
        "Data/KBO/staff.json",
        R"({"staff":[{"id":1,"team_id":20,"role":"감독"},{"id":2,"team_id":30,"role":"감독 "}]})");
    LoadLeague();

    // Numbers follow the size of the ids and not their place in the file: 10, 30, 20 become 1, 3,
    // 2, while the list keeps the file's order.
    EXPECT_THAT(Map(loader.allTeams, &TeamData::id), ElementsAre(1, 3, 2));
    // Club 30's player moves along to 3, the one without a club gets 0, and 99, which no club has,
    // stays as it was.
    EXPECT_THAT(Map(loader.allPlayers, &PlayerData::team_id), ElementsAre(3, 0, 99));
    EXPECT_EQ(loader.GetPlayerById(1)->roster_level, "second");
    EXPECT_EQ(loader.GetTeamStaffByRole(2, "감독")->id, 1);
    // Club 2's own manager is one of its seven. The trailing space in club 3's role keeps that
    // record from filling the manager's post, so it comes on top of seven others.
    EXPECT_EQ(loader.GetTeamStaff(2).size(), 7u);
    EXPECT_EQ(loader.GetTeamStaff(3).size(), 8u);
}

TEST_F(Loading, AClubWithoutStaffAlwaysGetsTheSamePeople) {
    files.Write("Data/KBO/staff.json", "{}");
    LoadLeague();

    const StaffData& manager = *loader.GetTeamStaffByRole(1, "감독");
    EXPECT_EQ(std::tie(manager.id, manager.name, manager.age, manager.salary_million_krw),
              std::tuple(8964710, "장태현", 42, 314));
    EXPECT_THAT(Map(kStaffAbilityFields, [&](StaffField field) { return manager.*field; }),
                ElementsAre(75, 65, 61, 83, 57, 79, 66, 61, 57, 62, 80));
}

TEST_F(Loading, ABrokenFileIsLoggedByNameAndTheRestLoads) {
    files.Write("Data/KBO/players.json", R"({"players":[{"id":1},)");
    files.Write("Data/Databases/TWN/teams.json", R"({"teams":[{"id":"one"}]})");
    // The capture has to exist before the load whose errors it collects.
    const LogCapture errors(Log::Level::Error);
    LoadLeague("KBO", {"TWN"});

    // The cut-off player file gives two lines, the club file with a text id only one.
    EXPECT_THAT(errors.Lines(),
                ElementsAre(HasSubstr("Data/KBO/players.json"), "players.json 못 찾음!",
                            HasSubstr("Data/Databases/TWN/teams.json")));
    EXPECT_TRUE(loader.allPlayers.empty());
    EXPECT_EQ(loader.allTeams.size(), 10u);
    EXPECT_FALSE(loader.databasePlayers.empty());
}

TEST_F(Loading, DatabaseClubsKeepApartFromTheActiveLeagues) {
    LoadLeague("CPBL", {"kor", "TWN", "DOM", "nowhere", "KOR"});
    // Codes match in any case, "nowhere" is dropped, "kor" and "KOR" count once, and the order is
    // not that of the request.
    EXPECT_THAT(GameManager::Instance().selectedDatabaseCountries,
                ElementsAre("TWN", "KOR", "DOM"));
    // Ten Korean and six Dominican clubs; Taiwan's are the active league and are not held twice.
    EXPECT_EQ(loader.databaseTeams.size(), 16u);
    EXPECT_EQ(FrontOfficeDataAccess::FindKnownTeam(1002)->name, "서울 드래곤스");
    EXPECT_EQ(loader.databaseStaff.OfTeam(6006).size(), 19u);
    EXPECT_FALSE(loader.databasePlayers.OfTeam(0).empty());
    for (const PlayerRef& player : loader.databasePlayers) {
        ASSERT_TRUE(player->team_id == 0 || loader.databaseTeams.Contains(player->team_id));
        ASSERT_FALSE(FrontOfficeDataAccess::IsActiveLeagueTeam(player->team_id));
    }
}

TEST_F(Loading, SquadNumbersAreUniqueUntilTheyRunOut) {
    // The null entry must be skipped without taking a number or a place in the list.
    std::string players = R"({"players":[null)";
    for (int id = 1; id <= 105; ++id)
        players += fmt::format(R"(,{{"id":{},"team_id":1,"number":500}})", id);
    files.Write("Data/KBO/players.json", players + "]}");
    LoadLeague();

    const std::vector<int> numbers = Map(loader.allPlayers, &PlayerData::number);
    const std::set drawn(numbers.begin(), numbers.begin() + 99);
    EXPECT_EQ(drawn.size(), 99u);
    EXPECT_EQ(*drawn.rbegin(), 99);
    // With 1 to 99 used up, the hundredth player keeps the 500 from his file.
    EXPECT_EQ(numbers[99], 500);
}

TEST_F(Loading, SelectingALeagueKeepsTheClubWithinIt) {
    GameManager& selection = GameManager::Instance();
    selection.selectedTeamId = 9;
    selection.ConfigureLeague("mlb", {});
    EXPECT_EQ(std::tie(selection.SelectedLeagueId(), selection.selectedTeamId),
              std::tuple("MLB", 9));
    selection.ConfigureLeague("CPBL", {});
    // Club 9 does not exist among six, so the selection falls back to the last one.
    EXPECT_EQ(selection.selectedTeamId, 6);
    selection.ConfigureLeague("unknown", {});
    EXPECT_EQ(selection.selectedCountryCode, "KOR");
}

}  // namespace
