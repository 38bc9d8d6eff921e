/*
 * Checks how shirt numbers are handed out within a club, both to all its newcomers at once and to
 * a single joining player. Number 0 means that a player has none yet. The fixture builds two small
 * clubs in the global player data, and tests add further players to that same list, so the
 * functions see them without being passed them.
 */
#include "data/squad_numbers.h"

#include <gtest/gtest.h>

#include <string_view>

#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "tests/data/support/league_fixture.h"

namespace {

PlayerRef Member(int id, int teamId, int number,
                 std::string_view level = RosterLevels::kFirstTeam) {
    PlayerRef player = MakePlayer(id, teamId, "SS");
    player->number = number;
    player->roster_level = std::string(level);
    return player;
}

/// Club 1 wears 1, 2, 4 and 77; club 2's 3 is no concern of club 1's.
class SquadNumbers : public testing::Test {
protected:
    SquadNumbers() {
        // Clears what an earlier test may have left before the two clubs are put in place.
        ResetLeagueData();
        FrontOfficeDataAccess::RestoreSnapshot(
            {Member(1, 1, 1), Member(2, 1, 2), Member(3, 1, 4), Member(4, 1, 77), Member(5, 2, 3)},
            {MakeRef(TeamData{.id = 1}), MakeRef(TeamData{.id = 2})}, {});
    }
    ~SquadNumbers() override { ResetLeagueData(); }

    static PlayerRef Join(PlayerRef player) {
        FrontOfficeDataAccess::AllPlayersSnapshot().Add(player);
        return player;
    }
};

TEST_F(SquadNumbers, NewcomersTakeTheLowestFreeNumbersFirstTeamFirst) {
    // They join in the reverse of the order in which they are served, so going by list order would
    // give other numbers.
    const PlayerRef prospect = Join(Member(10, 1, 0, RosterLevels::kProspect));
    const PlayerRef reserve = Join(Member(11, 1, 0, RosterLevels::kSecondTeam));
    const PlayerRef regular = Join(Member(12, 1, 0));
    const PlayerRef soldier = Join(Member(13, 1, 0, RosterLevels::kMilitaryService));
    const PlayerRef outOfRange = Join(Member(14, 1, 500));

    GiveSquadNumbersToNewcomers(1);
    // With 1, 2, 4 and 77 worn, the free numbers begin 3, 5, 6, 7, and the roster level decides
    // who picks first.
    EXPECT_EQ(regular->number, 3);
    EXPECT_EQ(reserve->number, 5);
    EXPECT_EQ(prospect->number, 6);
    // A player in military service is passed over and uses up no number.
    EXPECT_EQ(soldier->number, 0);
    // Only 0 marks a newcomer, so a number beyond the range is left alone.
    EXPECT_EQ(outOfRange->number, 500);
    EXPECT_EQ(FrontOfficeDataAccess::GetPlayer(4)->number, 77);
    EXPECT_EQ(FrontOfficeDataAccess::GetPlayer(5)->number, 3);

    // A second day changes nobody's, and the soldier's turn comes when he is back.
    soldier->roster_level = RosterLevels::kSecondTeam;
    GiveSquadNumbersToNewcomers(1);
    EXPECT_EQ(regular->number, 3);
    EXPECT_EQ(soldier->number, 7);
}

TEST_F(SquadNumbers, AFullClubLeavesTheNewcomerWithout) {
    for (int number = 1; number <= kHighestSquadNumber; ++number) {
        // Skips the four numbers the fixture has already given out, so each is worn exactly once.
        if (number != 1 && number != 2 && number != 4 && number != 77)
            Join(Member(100 + number, 1, number));
    }
    const PlayerRef last = Join(Member(12, 1, 0));
    const PlayerRef latest = Join(Member(13, 1, 0));
    GiveSquadNumbersToNewcomers(1);
    // Asking for one player directly finds nothing either, and he keeps his 0.
    AssignSquadNumber(*latest, 1);
    EXPECT_EQ(last->number, 0);
    EXPECT_EQ(latest->number, 0);
}

TEST_F(SquadNumbers, AJoiningPlayerKeepsHisNumberWhereItIsFree) {
    struct Case {
        int number;
        int expected;
    };
    // 0 takes the lowest free number, 9 is free and stays, and 2 is worn in club 1 and gives way
    // to 3.
    for (const Case& joining : {Case{0, 3}, Case{9, 9}, Case{2, 3}}) {
        const PlayerRef player = Join(Member(20, 2, joining.number));
        // He already belongs to the club when the number is chosen, so his own 9 must not count as
        // taken.
        player->team_id = 1;
        AssignSquadNumber(*player, 1);
        EXPECT_EQ(player->number, joining.expected) << "wearing " << joining.number;
        // Makes room for the next case, which uses the same id.
        FrontOfficeDataAccess::AllPlayersSnapshot().Remove(20);
    }
}

}  // namespace
