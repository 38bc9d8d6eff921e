/*
 * Checks what the squad screens say about a player: his roles, salary, contract and training
 * trend, whom he is compared with and where he stands in the bullpen. The profile checks use a
 * bare player, while the others change players and records of a running season and read the answer
 * back through the lookups.
 */
#include <gmock/gmock.h>

#include "core/lists.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/lineup_state.h"
#include "office/squad/comparison.h"
#include "office/squad/player_facts.h"
#include "office/squad/player_profile.h"
#include "office/squad/team_sheets.h"
#include "season/clock.h"
#include "season/lookups/player_lookups.h"
#include "season/staff/training_state.h"
#include "tests/season/support/season_fixture.h"

namespace FreshLobbyRuntime {
namespace {

using testing::ElementsAre;

TEST(PlayerProfile, ListsHisPositionAndTwoAlternativesButNeverTheDesignatedHitter) {
    PlayerData player;
    player.position = "DH";
    // With the designated hitter left out nothing remains, and a dash stands in for the empty
    // list.
    EXPECT_THAT(SuitabilityRoles(player), ElementsAre("-"));
    player.position = "SS";
    player.alt_positions = {"2B", "SS", "DH", "3B", "CF"};
    // His own position is not repeated and "DH" is skipped; "2B" and "3B" then fill the two
    // places, so "CF" is dropped.
    EXPECT_THAT(SuitabilityRoles(player), ElementsAre("SS", "2B", "3B"));
}

TEST(PlayerProfile, WritesSalaryAndContract) {
    PlayerData player;
    EXPECT_EQ(PlayerSalaryText(player) + PlayerContractText(player), "--");
    player.salary_million_krw = 35;
    player.contract_years = 2;
    // The salary is held in millions of won and shown in units of ten thousand: 35 million is
    // 3,500 of them.
    EXPECT_EQ(PlayerSalaryText(player), "3,500만원");
    EXPECT_EQ(PlayerContractText(player), "2년");
    player.contract_until_year = 2027;
    EXPECT_EQ(PlayerContractText(player), "2년 / 2027년까지");
}

using SquadTest = SeasonTest;

TEST_F(SquadTest, TodaysChangeOutweighsFatigueInTheTrainingTrend) {
    const PlayerRef player = GetPlayers().front();
    const auto record = SeasonSimulationStore::GetTrainingRecord(player->id);
    record->focusStat = "control";
    record->fatigue = 80;
    record->lastDeclinedStat = "control";
    EXPECT_EQ(TrainingTrendForStat(*player, &PlayerStats::control), TrainingStatTrend::DownSlow);
    // The decline and the focus are on control, so stuff shows no trend.
    EXPECT_EQ(TrainingTrendForStat(*player, &PlayerStats::stuff), TrainingStatTrend::None);
    // The same decline, now dated today, turns the slow fall into a fast one.
    record->lastChangeDateKey = SeasonSimulationStore::Today().Key();
    EXPECT_EQ(TrainingTrendForStat(*player, &PlayerStats::control), TrainingStatTrend::DownFast);
}

TEST_F(SquadTest, ALonePitcherIsComparedWithTheLeagueAtHisOwnPosition) {
    const PlayerRef pitcher = BestSuitedStarter();
    for (const PlayerRef& player : GetPlayers()) {
        // Empties the first team around him, so that no teammate is left to compare him with.
        if (player != pitcher) player->roster_level = RosterLevels::kSecondTeam;
    }
    EXPECT_THAT(ComparisonCandidates(*pitcher), testing::IsEmpty());
    // With no candidates, index 0 must still give someone else at his position.
    const PlayerRef peer = SelectedComparisonPlayer(*pitcher, 0);
    ASSERT_TRUE(peer);
    EXPECT_NE(peer, pitcher);
    EXPECT_EQ(peer->position, pitcher->position);
}

TEST_F(SquadTest, TheBullpenEndsWithItsCloserHoweverGoodHeIs) {
    ResetLineupState();
    EnsurePitcherState();
    const PlayerRef best = BullpenListRows().front();
    // The rows are fetched once for the whole loop, so changing positions does not disturb the
    // walk. The pitcher who led the list becomes the closer and must then come last.
    for (const PlayerRef& pitcher : BullpenListRows())
        pitcher->position = pitcher == best ? "CP" : "RP";
    EXPECT_EQ(BullpenListRows().back(), best);
    ResetLineupState();
}

}  // namespace
}  // namespace FreshLobbyRuntime
