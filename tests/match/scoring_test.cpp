/*
 * Checks how a finished play is settled: where runners end, which runs count, who is charged with
 * them and what awards and steals bring. SetUpPlay places the runners, and then either
 * StopRunnersAt leaves them on chosen bases for CommitRunners to settle, or Play runs an award or
 * a steal to its end. The results are read from the field, the board and the box score.
 */
#include "match/live/scoring.h"

#include <gtest/gtest.h>

#include "core/lists.h"
#include "match/plate/awards.h"
#include "match/plate/steal.h"
#include "tests/match/support/match_fixture.h"

namespace {

const std::vector<int> kLoaded{Base::kFirst, Base::kSecond, Base::kThird};

class ScoringTest : public PlayTest {
protected:
    /// Begins a play and leaves its runners, the lead runner first, on these bases.
    void StopRunnersAt(const std::vector<int>& bases) {
        // Puts the batter behind the men on base as the last runner, so a full list needs one more
        // entry than there are men on.
        game->field.StartPlayWithBatter();
        for (int index = 0; index < Count(bases); ++index) {
            game->field.runners[index].ReturnToBase(bases[index]);
        }
    }
};

TEST_F(ScoringTest, EveryRunnerEndsOnABaseOfHisOwn) {
    struct Case {
        std::vector<int> start, stoppedAt;
        OccupiedBases expected;
        int runs;
    };
    // In the stopping places 0 to 2 are first to third and 3 is home. In the fourth case the
    // batter is still in his box with the bases full, so he takes first, everyone moves up and one
    // run scores.
    for (const Case& test : {
             Case{{Base::kFirst}, {1, 1}, {true, true, false}, 0},  // the trailer gives way
             Case{{Base::kFirst}, {0, 0}, {true, true, false}, 0},  // the lead runner is forced on
             Case{
                 {}, {Base::kBattersBox}, {true, false, false}, 0},  // the batter's box is not home
             Case{kLoaded, {2, 1, 0, Base::kBattersBox}, {true, true, true}, 1},
             Case{{Base::kSecond, Base::kThird}, {3, 3, 1}, {false, true, false}, 2},
         }) {
        SetUpPlay(0, test.start);
        StopRunnersAt(test.stoppedAt);
        CommitRunners(*game, {});
        EXPECT_EQ(game->field.bases.Occupied(), test.expected);
        EXPECT_EQ(game->board.awayScore, test.runs);
    }
}

TEST_F(ScoringTest, OnlyAHomeRunScoresBeyondTheWinningRun) {
    for (const bool homeRun : {false, true}) {
        SetUpPlay(0, kLoaded);
        // The home club trails 2 to 3 and four men reach home. Two runs win it at 4, where the
        // count stops, unless a home run lets all four score for 6.
        game->board = {.homeScore = 2, .awayScore = 3, .inning = 9, .top = false};
        StopRunnersAt({3, 3, 3, 3});
        CommitRunners(*game, {.creditAllWalkoffRuns = homeRun});
        EXPECT_EQ(game->board.homeScore, homeRun ? 6 : 4);
    }
}

TEST_F(ScoringTest, RunsAreChargedToThePitcherWhoPutTheRunnerOn) {
    SetUpPlay(0, {Base::kSecond, Base::kThird}).board.homeScore = 1;
    const PlayerRef reliever = home.relievers.front();
    // Both runners were put on by the starter and score against the reliever. The one from third
    // is unearned, so the starter is charged one earned run, although the current outing counts
    // two runs. They turn 0 to 1 into 2 to 1, which settles both candidates.
    game->field.bases[Base::kThird]->earnedRunEligible = false;
    game->home.pitching.BringIn(reliever, 1.0f);
    StopRunnersAt({3, 3, 0});
    CommitRunners(*game, {});

    EXPECT_EQ(game->box.LivePitcher(*home.starter).earnedRuns, 1);
    EXPECT_EQ(game->box.LivePitcher(*reliever).earnedRuns, 0);
    EXPECT_EQ(game->home.pitching.outing.runsAllowed, 2);
    EXPECT_EQ(game->box.losingPitcherCandidateId, home.starter->id);
    EXPECT_EQ(game->box.winningPitcherCandidateId, away.starter->id);
}

TEST_F(ScoringTest, AnAwardMovesOnlyTheForcedRunners) {
    SetUpPlay(0, {Base::kFirst, Base::kThird});
    Play(AwardFirstBase(*game, PlateLabel::HitByPitch));
    EXPECT_EQ(game->field.bases.Count(), 3);
    EXPECT_EQ(display.plateLabels.back(), "사구");

    // With the bases full both awards force in a run, but only the walk is labelled with a run
    // batted in. Two outs are needed for the second case, since with first base taken a batter may
    // run on a dropped third strike only then.
    for (const auto& [reason, label] : {std::pair(PlateLabel::Walk, "볼넷 (1타점)"),
                                        {PlateLabel::DroppedThirdStrike, "낫아웃"}}) {
        SetUpPlay(2, kLoaded);
        Play(AwardFirstBase(*game, reason));
        EXPECT_EQ(game->board.awayScore, 1);
        EXPECT_EQ(display.plateLabels.back(), label);
    }
}

TEST_F(ScoringTest, DoubleStealCreditsTheTrailerUnlessTheSideIsOut) {
    int caught = 0;
    for (int attempt = 0; attempt < 60; ++attempt) {
        const int outs = attempt % 3;
        SetUpPlay(outs, {Base::kFirst, Base::kSecond});
        const PlayerRef trailer = game->field.bases.PlayerOn(Base::kFirst);
        // Holds the lead runner's distance from third as last seen while the ball was at the bag.
        // It stays 0, which reads as safe, if the ball does not get there.
        float runnerShortOfBag = 0.0f;
        Play(AttemptSteal(*game, attempt % 2 == 0), [&] {
            const bool ballAtBag = game->field.ball && Distance(game->field.ball->position,
                                                                GetBase(Base::kThird)) < 0.01f;
            if (ballAtBag)
                runnerShortOfBag =
                    Distance(game->field.bases[Base::kSecond]->position, GetBase(Base::kThird));
        });

        const bool out = game->board.outs > outs;
        caught += out ? 1 : 0;
        EXPECT_EQ(runnerShortOfBag > 0.01f, out) << "the race shows another outcome than the call";
        EXPECT_EQ(game->field.bases[Base::kThird].has_value(), !out);
        // The trailer gets his steal even when the lead runner is caught for the first or second
        // out; only a third out takes it away.
        EXPECT_EQ(game->box.LiveBatter(*trailer).steals, game->board.SideIsOut() ? 0 : 1);
    }
    // Keeps both outcomes in play, so that neither branch of the checks above goes untested.
    EXPECT_GT(caught, 5);
    EXPECT_LT(caught, 45);
}

}  // namespace
