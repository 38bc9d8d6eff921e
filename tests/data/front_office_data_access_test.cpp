/*
 * Tests the lookups over players, teams and staff against league data that is shared by the whole
 * process. The fixture clears that data, restores a small league of three players and two teams,
 * and clears it again afterwards. The tests then edit records or snapshots directly and ask again,
 * since a lookup has to reflect the current data without any call that announces a change.
 */
#include "data/front_office_data_access.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/lists.h"
#include "data/data_loader.h"
#include "tests/data/support/league_fixture.h"

using testing::ElementsAre, testing::IsEmpty;

namespace FrontOfficeDataAccess {
namespace {

class DataAccess : public testing::Test {
protected:
    DataAccess() {
        ResetLeagueData();
        RestoreSnapshot({MakePlayer(1, 1, "C"), MakePlayer(2, 2, "SP"), MakePlayer(3, 1, "SS")},
                        {MakeRef(TeamData{.id = 1}), MakeRef(TeamData{.id = 2})}, {});
    }
    ~DataAccess() override { ResetLeagueData(); }

    static std::vector<int> Squad(int teamId) {
        return Map(GetTeamPlayers(teamId), &PlayerData::id);
    }
};

TEST_F(DataAccess, LookUpsFollowEveryChangeWithoutBeingTold) {
    EXPECT_THAT(Squad(1), ElementsAre(1, 3));
    // The field is written directly, with no notice to the lookups. The squad keeps the order of
    // the snapshot, so player 2 appears between 1 and 3.
    GetPlayer(2)->team_id = 1;
    EXPECT_THAT(Squad(1), ElementsAre(1, 2, 3));
    EXPECT_THAT(Squad(2), IsEmpty());

    const PlayerRef transferred = MakePlayer(3, 2, "SS");
    const PlayerRef rookie = MakePlayer(4, 1, "RP");
    // Records that are merely created do not count. Player 3 moves once the new content is copied
    // into the record that the snapshot holds.
    EXPECT_THAT(Squad(2), IsEmpty());
    *GetPlayer(3) = *transferred;
    EXPECT_THAT(Squad(2), ElementsAre(3));

    AllPlayersSnapshot().Add(rookie);
    EXPECT_THAT(Squad(1), ElementsAre(1, 2, 4));
    AllPlayersSnapshot().Remove(1);
    EXPECT_THAT(Squad(1), ElementsAre(2, 4));
    EXPECT_EQ(GetPlayer(1), nullptr);
    EXPECT_EQ(GetPlayer(4), rookie);
}

TEST_F(DataAccess, OnlyALoadMovesTheLoadRevision) {
    const auto loads = DataRevision::Loads();
    // Edits and removals leave the load revision alone, so code comparing it learns of a new load
    // and not of a changed record.
    GetPlayer(1)->team_id = 0;
    AllPlayersSnapshot().Remove(2);
    EXPECT_EQ(DataRevision::Loads(), loads);
    RestoreSnapshot({}, {}, {});
    EXPECT_NE(DataRevision::Loads(), loads);
}

TEST_F(DataAccess, APlayerMovesAbroadAndBack) {
    const PlayerRef player = GetPlayer(2);
    // Neither move applies to a player who is already active and still belongs to a team of this
    // league.
    EXPECT_FALSE(PromoteToActiveRoster(player));
    EXPECT_FALSE(DemoteFromActiveRoster(player));

    player->team_id = 2005;
    EXPECT_TRUE(DemoteFromActiveRoster(player));
    EXPECT_FALSE(IsRegisteredActivePlayer(2));
    // Off the active roster the player is still known, and as the same object, so references held
    // elsewhere remain valid.
    EXPECT_EQ(FindKnownPlayer(2), player);

    player->team_id = 1;
    EXPECT_TRUE(PromoteToActiveRoster(player));
    // Promotion appends to the active list, so player 2 now comes after 3.
    EXPECT_THAT(Squad(1), ElementsAre(1, 3, 2));
    // Promotion must also take the player out of the other list, or he would be in both.
    EXPECT_TRUE(DataLoader::Instance().databasePlayers.empty());
}

TEST_F(DataAccess, TheBestCoachIsTheAblestAndThenTheLowestId) {
    AllStaffSnapshot() = {MakeStaff(9, 1, "투수코치", 80), MakeStaff(4, 1, "불펜코치", 80),
                          MakeStaff(2, 1, "투수코치", 60), MakeStaff(1, 1, "수석코치", 90),
                          MakeStaff(3, 2, "투수코치", 99)};
    // Coaches 9 and 4 tie at 80, and the lower id wins although 9 is listed first. Coach 3 has 99
    // but works for team 2.
    EXPECT_EQ(GetBestTeamStaffByRoles(1, {"투수코치", "불펜코치"})->id, 4);
    // Part of a role name is enough: 수석 finds 수석코치.
    EXPECT_EQ(GetTeamStaffByRole(1, "수석")->id, 1);
    EXPECT_EQ(GetBestTeamStaffByRoles(1, {""}), nullptr);
}

TEST_F(DataAccess, TheFilesAnswerBeforeALoadButNeverForACareer) {
    // A restored league without staff really has none, and the files must not fill the gap.
    EXPECT_THAT(GetTeamStaff(1), IsEmpty());

    // With no league loaded the player snapshot is empty, yet lookups for team 3 answer from the
    // game's data files.
    ResetLeagueData();
    EXPECT_TRUE(AllPlayersSnapshot().empty());
    EXPECT_EQ(GetTeam(3)->name, "부산 웨이브스");
    EXPECT_EQ(GetTeamPlayers(3).at(4)->number, 5);
    EXPECT_NE(GetTeamStaffByRole(3, "감독"), nullptr);
}

}  // namespace
}  // namespace FrontOfficeDataAccess
