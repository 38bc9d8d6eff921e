/*
 * Checks who wins the season's awards, on which dates, and what remains of them later. Tests sign
 * players into a bare season, write their records directly and then call the functions that
 * prepare the awards for a season year and a current date. Results are read back through the
 * history functions, so preparation, storage and lookup are tested together.
 */
#include "career/awards/award_eligibility.h"
#include "career/awards/award_scores.h"
#include "career/awards/golden_glove.h"
#include "career/awards/season_awards.h"
#include "core/lists.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "season/competition/player_archive.h"
#include "season/competition/player_records.h"
#include "season/season_state.h"
#include "tests/season/support/bare_season.h"

#include <gtest/gtest.h>

namespace SeasonSimulationStore {
namespace {

class AwardsTest : public BareSeasonTest {
protected:
    /// A batter of 27 with four at-bats a game.
    PlayerRef Batter(std::string_view position, int games, int hits) {
        PlayerRef player = Sign(1, position);
        PlayerSeasonRecord& record = *GetPlayerRecord(player->id);
        record.games = games;
        record.atBats = 4 * games;
        record.hits = hits;
        return player;
    }

    static DateTime OctoberOf(int year) { return {year, 10, 17}; }
};

TEST_F(AwardsTest, ScoresMatchWorkedSeasons) {
    // Worked out, this is an average of .300 and, with 276 total bases, a slugging of .552.
    const PlayerSeasonRecord batting{.games = 144,
                                     .atBats = 500,
                                     .hits = 150,
                                     .doubles = 30,
                                     .triples = 3,
                                     .homeRuns = 30,
                                     .steals = 10,
                                     .caughtStealing = 5,
                                     .timesHitByPitch = 5,
                                     .sacrificeFlies = 5,
                                     .groundedIntoDoublePlays = 12,
                                     .walks = 60};
    // 540 outs are 180 innings, which makes an earned run average of 3.00 and one walk or hit an
    // inning.
    const PlayerSeasonRecord pitching{.wins = 15,
                                      .losses = 8,
                                      .outsPitched = 540,
                                      .earnedRuns = 60,
                                      .strikeouts = 180,
                                      .walks = 50,
                                      .hitsAllowed = 130,
                                      .homeRunsAllowed = 15};
    // The signed players supply the position, while the season's numbers come from the line passed
    // in.
    EXPECT_FLOAT_EQ(AwardSelectionScore(*Sign(1, "SS"), batting), 86.4f);
    EXPECT_FLOAT_EQ(AwardSelectionScore(*Sign(1, "SP"), pitching), 49.8f);
    EXPECT_NEAR(GoldenGloveSelectionScore(*Sign(1, "SS"), batting), 75.2f, 0.01f);
    EXPECT_NEAR(GoldenGloveSelectionScore(*Sign(1, "SP"), pitching), 69.62f, 0.01f);
}

TEST_F(AwardsTest, AGloveGoesToTheBestWhoClearsTheHighestBarThatAnybodyClears) {
    // The regular bats .225 over 100 games and is still the only nominee at shortstop, ahead of a
    // .500 batter with 40 games.
    const PlayerRef regular = Batter("SS", 100, 90);
    Batter("SS", 40, 80);
    // No catcher has played 100 games, so a lower bar applies, which 40 games clear and 5 do not.
    // At first base even 2 games are enough, as nobody else is there.
    const PlayerRef backup = Batter("C", 40, 30);
    Batter("C", 5, 15);
    const PlayerRef only = Batter("1B", 2, 1);
    // One more than the 12 nominees allowed, with hits from 100 to 112 so that the scores differ.
    for (int i = 0; i < 13; ++i) Batter("CF", 100, 100 + i);

    PrepareGoldenGloveAwards(2026, OctoberOf(2026));
    const GoldenGloveSeasonRecord& season = *GoldenGloveSeason(2026);
    EXPECT_EQ(season.ceremonyDateKey, "20261210");
    ASSERT_EQ(Count(season.categories), 8);
    // Nobody was signed for this category, and it stays in the list without a winner.
    EXPECT_TRUE(season.categories[0].winners.empty());
    EXPECT_EQ(season.categories[1].nomineePlayerIds, std::vector{backup->id});
    EXPECT_EQ(season.categories[2].nomineePlayerIds, std::vector{only->id});
    EXPECT_EQ(season.categories[5].nomineePlayerIds, std::vector{regular->id});
    const GoldenGloveCategoryRecord& outfield = season.categories[6];
    EXPECT_EQ(Count(outfield.nomineePlayerIds), 12);
    ASSERT_EQ(Count(outfield.winners), 3);
    EXPECT_GT(outfield.winners[0].selectionScore, outfield.winners[2].selectionScore);
}

TEST_F(AwardsTest, AGapEndsAStreakButNotTheCareerCount) {
    Batter("C", 100, 100);
    // The only catcher wins each time. 2027 is prepared twice and must count once; 2028 is left
    // out to break the streak.
    for (const int year : {2026, 2027, 2027, 2029}) PrepareGoldenGloveAwards(year, OctoberOf(year));
    const auto counts = Map(GoldenGloveHistory(), [](const auto& season) {
        const GoldenGloveWinnerRecord& winner = season->categories[1].winners.at(0);
        return std::pair(winner.careerAwardCount, winner.consecutiveAwardCount);
    });
    // Newest first: 2029 is the third award but starts a new streak, 2027 is the second in a row,
    // and 2026 is the first.
    EXPECT_EQ(counts, (std::vector<std::pair<int, int>>{{3, 1}, {2, 2}, {1, 1}}));
}

TEST_F(AwardsTest, AShortWinterSeasonIsHonouredAfterItsEnd) {
    const PlayerRef best = Batter("C", 50, 70);
    Batter("C", 50, 40);
    // The season of 2026 is honoured in January 2027. The nominees follow one day after the given
    // date and the ceremony ten days after, instead of on 10 December.
    PrepareGoldenGloveAwards(2026, DateTime(2027, 1, 12));
    PrepareRegularSeasonAwards(2026, DateTime(2027, 1, 12));
    EXPECT_EQ(GoldenGloveSeason(2026)->nomineesDateKey, "20270113");
    EXPECT_EQ(GoldenGloveSeason(2026)->ceremonyDateKey, "20270122");

    const auto mvp = RegularSeasonAward(2026, "mvp");
    ASSERT_TRUE(mvp);
    EXPECT_EQ(mvp->dateKey, "20270113");
    EXPECT_EQ(mvp->winner.playerId, best->id);
    EXPECT_TRUE(mvp->finalists.empty());
    // Both batters are 27 and have no draft record, so there is no rookie to honour.
    EXPECT_FALSE(RegularSeasonAward(2026, "신인왕"));
}

TEST_F(AwardsTest, WinnersAreRebuiltFromTheArchiveAfterTheyHaveLeft) {
    const PlayerRef star = Batter("SS", 140, 190);
    const PlayerRef youngster = Batter("2B", 90, 90);
    // Young enough to count as a rookie without a draft record.
    youngster->age = 21;
    PrepareRegularSeasonAwards(2026, OctoberOf(2026));
    // The second call must add nothing: two awards leave two milestones.
    PrepareRegularSeasonAwards(2026, OctoberOf(2026));
    ASSERT_EQ(Count(State().seasonMilestones), 2);
    // 190 hits in 560 at-bats are 0.339.
    EXPECT_TRUE(ContainsText(State().seasonMilestones.back()->body, "140경기 타율 0.339, 0홈런"));

    // The identities are captured while the players still exist. After that the name and the
    // numbers can come only from the archive.
    ArchivePlayerSeasonRecords(2026, CapturePlayerIdentities());
    State().players.clear();
    FrontOfficeDataAccess::AllPlayersSnapshot().Remove(star->id);
    const std::vector<RegularSeasonAwardRecord> history = RegularSeasonAwardHistory();
    ASSERT_EQ(Count(history), 2);
    EXPECT_EQ(history[0].winner.playerName, star->name);
    EXPECT_EQ(history[0].winner.games, 140);
    EXPECT_EQ(Count(history[0].finalists), 2);
    EXPECT_EQ(history[1].awardName, "신인왕");
    EXPECT_EQ(history[1].winner.playerId, youngster->id);
}

TEST_F(AwardsTest, RookieStatusEndsWithPlayingTimeOrTheSixthYear) {
    const PlayerRef player = Sign(1, "SS");
    EXPECT_FALSE(RookieEligible(*player, 2026));
    State().draftPicks.push_back(MakeRef(DraftPickRecord{.year = 2026, .playerId = player->id}));
    // The draft year counts as the first, so 2031 is the sixth and last year.
    EXPECT_TRUE(RookieEligible(*player, 2031));
    EXPECT_FALSE(RookieEligible(*player, 2032));

    State().playerSeasonHistory.push_back(MakeRef(
        PlayerSeasonArchiveRecord{.year = 2028, .playerId = player->id, .record = {.atBats = 61}}));
    // Only earlier seasons use up the status: the 61 at-bats of 2028 leave that year eligible and
    // end it for 2029.
    EXPECT_TRUE(IsRookieEligibleForSeason(player->id, 2028));
    EXPECT_FALSE(IsRookieEligibleForSeason(player->id, 2029));
}

}  // namespace
}  // namespace SeasonSimulationStore
