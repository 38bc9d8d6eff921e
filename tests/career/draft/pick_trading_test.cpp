/*
 * Checks the order in which clubs draft and the trading of their picks. The order follows the
 * standings, while the owner of a pick is kept under its year, round and original club, so a trade
 * survives any change in the order. Labels carry a pick between the screens and the store, and the
 * tests move the standings between writing a label and using it.
 */
#include "career/draft/pick_order.h"
#include "career/draft/pick_ownership.h"
#include "core/lists.h"
#include "season/competition/team_records.h"
#include "season/season_state.h"
#include "tests/season/support/bare_season.h"

#include <gtest/gtest.h>

#include <vector>

namespace SeasonSimulationStore {
namespace {

using DraftOrderTest = BareSeasonTest;
using PickTradingTest = BareSeasonTest;

// Replaces the whole record, so a field not named here falls back to its default.
void SetRecord(int teamId, int wins, int draws, int losses) {
    *GetTeamRecord(teamId) = {.teamId = teamId, .wins = wins, .draws = draws, .losses = losses};
}

TEST_F(DraftOrderTest, OnlyTheKoreanLeagueHasAPreviousSeason) {
    SetRecord(2, 0, 0, 50);
    // Club 2's fifty losses change nothing here. Club 10 opens round 3 with 2 * 10 + 1 = 21, and
    // club 2 closes round 7 with 6 * 10 + 10 = 70.
    EXPECT_EQ(DraftOverallPickNumber(2026, 10, 3), 21);
    EXPECT_EQ(DraftOverallPickNumber(2026, 2, 7), 70);
    EXPECT_EQ(PreviousSeasonRankForInitialSeason(1), 9);

    UseLeague("CPBL");
    EXPECT_EQ(PreviousSeasonRankForInitialSeason(1), 1);
    EXPECT_EQ(DraftOrder(2026), (std::vector{6, 5, 4, 3, 2, 1}));
}

TEST_F(DraftOrderTest, GoesByRecordThenStrengthThenTheHigherId) {
    UseLeague("CPBL");
    SetRecord(1, 5, 0, 15);
    SetRecord(2, 10, 5, 10);
    SetRecord(3, 10, 0, 10);
    SetRecord(6, 15, 0, 5);
    Sign(2, "SS", 50);
    Sign(3, "SS", 80);
    // Clubs 4 and 5 have neither games nor players, so the id alone parts them and 5 goes first.
    // Having no games puts them in the middle, not last in the standings.
    EXPECT_EQ(DraftOrder(2026), (std::vector{1, 2, 5, 4, 3, 6}));
}

TEST_F(PickTradingTest, ALabelKeepsItsPickWhileTheStandingsMove) {
    const std::string own = DraftPickSummaryText(2027, 3, 2);
    // With no games played the higher id picks first, so club 3 is eighth of ten: 10 + 8 = 18.
    EXPECT_EQ(own, "2027년 2라운드 지명권 (전체 18순위)");
    // Nine losses move club 3 to the front of the round, so the 18 in the label is out of date
    // when the transfer reads it.
    SetRecord(3, 0, 0, 9);
    ASSERT_TRUE(TransferDraftPickOwnershipFromLabel(own, 3, 5));
    EXPECT_EQ(DraftRoundOrderTeamIds(2027, 2).front(), 5);
    EXPECT_EQ(Count(DraftPickAssetsOwnedBy(2027, 3)), 6);

    // The acquired pick is now 11th and stands ahead of club 5's own second-round pick. Its label
    // names the original club, which tells the two apart.
    const std::string acquired = DraftPickAssetsOwnedBy(2027, 5)[1].label;
    EXPECT_EQ(acquired, "2027년 구단3 2라운드 지명권 (전체 11순위)");
    SetRecord(3, 20, 0, 9);
    ASSERT_TRUE(TransferDraftPickOwnershipFromLabel(acquired, 5, 8));
    EXPECT_EQ(DraftPickOwner(2027, 3, 2), 8);
    EXPECT_EQ(DraftPickOwner(2027, 5, 2), 5);
}

TEST_F(PickTradingTest, APickIsOneClubsOfOneRoundOfOneYear) {
    ASSERT_TRUE(TransferDraftPickOwnershipFromLabel(DraftPickSummaryText(2027, 3, 2), 3, 5));
    // A second record of the same pick, as a save may hold, does not hide the first.
    State().draftPickOwnership.push_back(MakeRef(
        DraftPickOwnershipRecord{.year = 2027, .round = 2, .originalTeamId = 3, .ownerTeamId = 9}));
    struct Case {
        int year, originalTeamId, round, owner;
    };
    // The first case is the traded pick. Each of the others changes one part of its key and must
    // still belong to its original club.
    for (const Case& pick : {Case{2027, 3, 2, 5}, Case{2026, 3, 2, 3}, Case{2028, 3, 2, 3},
                             Case{2027, 4, 2, 4}, Case{2027, 3, 1, 3}, Case{2027, 3, 3, 3}}) {
        EXPECT_EQ(DraftPickOwner(pick.year, pick.originalTeamId, pick.round), pick.owner)
            << pick.year << " " << pick.originalTeamId << " " << pick.round;
    }
}

TEST_F(PickTradingTest, RefusesWhatTheSenderCannotGive) {
    MarkDraftPickUsed(2027, 1, 1);
    ASSERT_TRUE(TransferDraftPickOwnershipFromLabel("2027년 2라운드 지명권", 1, 2));
    // In order: a used pick, one already traded away, one that belongs to club 10, and one of a
    // club that does not exist.
    for (const char* label : {"2027년 1라운드 지명권", "2027년 2라운드 지명권",
                              "2027년 구단10 3라운드 지명권", "2027년 없는 구단 3라운드 지명권"}) {
        EXPECT_FALSE(CanTransferDraftPickFromLabel(label, 1)) << label;
        EXPECT_FALSE(TransferDraftPickOwnershipFromLabel(label, 1, 4)) << label;
    }
    // The word for "none" is acceptable in a deal, but there is no pick to move, so the transfer
    // itself reports false.
    EXPECT_TRUE(CanTransferDraftPickFromLabel("없음", 1));
    EXPECT_FALSE(TransferDraftPickOwnershipFromLabel("없음", 1, 4));
}

}  // namespace
}  // namespace SeasonSimulationStore
