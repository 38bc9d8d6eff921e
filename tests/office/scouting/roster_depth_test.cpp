/*
 * Checks who covers a position on the user's first team and what bonus a candidate gets where
 * cover is short. Both answers follow the players signed so far, so the order of signings matters.
 */
#include "office/scouting/roster_depth.h"

#include <gmock/gmock.h>

#include "data/records/roster_levels.h"
#include "tests/office/support/bare_desk.h"

namespace FreshLobbyRuntime {
namespace {

using RosterDepthTest = BareDeskTest;

TEST_F(RosterDepthTest, ListsFirstTeamCoverBestThenYoungestFirst) {
    const PlayerRef veteran = Sign(kUserClub, "SS", 70);
    const PlayerRef youngster = Sign(kUserClub, "SS", 70);
    const PlayerRef star = Sign(kUserClub, "SS", 90);
    veteran->age = 35;
    // Rated highest of the shortstops but on the second team, so he must stay out of the list.
    Sign(kUserClub, "SS", 95)->roster_level = RosterLevels::kSecondTeam;
    Sign(kUserClub, "SP", 95);
    Sign(kUserClub, "C", 95);
    EXPECT_THAT(RosterDepthPlayers(FirstTeamPositionPlayers(), "SS"),
                testing::ElementsAre(star, youngster, veteran));
    // Anyone who bats covers "DH": the three shortstops and the catcher, but not the pitcher.
    EXPECT_THAT(RosterDepthPlayers(FirstTeamPositionPlayers(), "DH"), testing::SizeIs(4));
}

TEST_F(RosterDepthTest, TheBonusShrinksAsThePositionFills) {
    const PlayerRef candidate = FreeAgent("C", 70);
    // The bonus is read before each signing: 28 with no catcher, 0 with three. The loop leaves
    // four behind.
    for (const float bonus : {28.0f, 18.0f, 10.0f, 0.0f}) {
        EXPECT_EQ(RosterDepthNeedBonus(*candidate), bonus);
        Sign(kUserClub, "C", 80);
    }
    // Age reopens a full position: with all four catchers at 32 the bonus rises from 0 to 8.
    for (const PlayerRef& catcher : FirstTeamPositionPlayers()) catcher->age = 32;
    EXPECT_EQ(RosterDepthNeedBonus(*candidate), 8.0f);
    EXPECT_EQ(RosterDepthNeedBonus(*FreeAgent("SP", 70)), 0.0f);
}

}  // namespace
}  // namespace FreshLobbyRuntime
