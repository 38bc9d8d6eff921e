/*
 * Checks the odds and details of a plate appearance, from pitch to batted ball, and the averages
 * measured over a league. Fixed odds are compared with exact figures; random results are drawn
 * thousands of times, with rules checked on the draws and frequencies compared within a margin.
 * The last test loads its league into the shared DataLoader and shows when averages taken from it
 * are measured again.
 */
#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "core/lists.h"
#include "core/ref.h"
#include "data/data_loader.h"
#include "data/front_office_data_access.h"
#include "data/records/player_data.h"
#include "data/records/roster_levels.h"
#include "engine/outcome/league_baselines.h"
#include "engine/outcome/matchup.h"
#include "engine/outcome/outcome_engine.h"
#include "engine/outcome/outcome_records.h"
#include "season/clock.h"
#include "season/season_state.h"
#include "tests/data/support/league_fixture.h"
#include "tests/season/support/bare_season.h"

namespace {

namespace Engine = SituationBasedSimulationEngine;

class OutcomeTest : public BareSeasonTest {
protected:
    /// Nine batters and nine pitchers at each of three clubs: enough to measure.
    RefList<PlayerData> League(int rating) {
        RefList<PlayerData> players;
        // Club and role depend on the id modulo 3 and 2, so the ids run through all six pairs and
        // each gets 54 / 6 = 9 players. Id 1 is a batter at club 2, id 2 a pitcher at club 3.
        for (int id = 1; id <= 54; ++id)
            players.push_back(MakePlayer(id, 1 + id % 3, id % 2 ? "LF" : "RP", rating));
        return players;
    }
};

TEST_F(OutcomeTest, AverageMatchupHasTheBaseOddsAndHandsShiftThem) {
    const GameSituation calm{.inning = 1, .battingScore = 5};
    const auto even = Engine::WeighPlateOutcomes(nullptr, nullptr, calm, 70.0f);
    EXPECT_NEAR(even.walk, 0.082f, 1e-6f);
    EXPECT_NEAR(even.hitByPitch, 0.00984f, 1e-6f);
    EXPECT_NEAR(even.out, 0.50786f, 1e-6f);

    DataLoader::Instance().allPlayers = League(70);
    const PlayerRef batter = MakePlayer(100, 1, "LF");
    const PlayerRef pitcher = MakePlayer(101, 2, "SP");
    batter->stats.speed = 55;
    batter->bat_hand = pitcher->throw_hand = "R";
    const auto sameHand = Engine::WeighPlateOutcomes(batter, pitcher, calm, 70.0f);
    EXPECT_NEAR(sameHand.strikeout, 0.20284f, 1e-6f);
    EXPECT_NEAR(sameHand.homeRun, 0.0102f, 1e-6f);
    EXPECT_NEAR(sameHand.single, 0.140012f, 1e-6f);

    // The hand is read without regard to case or spaces, so this is a left-handed batter against a
    // right-handed pitcher.
    batter->bat_hand = " l ";
    EXPECT_FLOAT_EQ(PlatoonMatchup::Advantage(batter, pitcher), 1.25f);
    EXPECT_FLOAT_EQ(TimesThroughOrder::Penalty(pitcher, 27), 5.2f);
    pitcher->position = "RP";
    EXPECT_EQ(TimesThroughOrder::Penalty(pitcher, 27), 0.0f);
}

TEST_F(OutcomeTest, PlansFollowTheOddsAndAreConsistent) {
    using enum UnifiedPlateResult;
    constexpr int kPlans = 40'000;
    std::map<UnifiedPlateResult, int> seen;
    for (int i = 0; i < kPlans; ++i) {
        const auto plan = Engine::ResolvePlateAppearance(nullptr, nullptr, {}, 70.0f);
        ++seen[plan.result];
        ASSERT_EQ(plan.balls == 4, plan.result == Walk);
        ASSERT_EQ(plan.strikes == 3, plan.result == Strikeout);
        // The count may fall short of the pitches thrown, as a ball put in play adds to neither
        // side of it. The max covers a first pitch put in play, where both are 0.
        ASSERT_TRUE(plan.pitches >= std::max(1, plan.balls + plan.strikes) && plan.pitches <= 7);
        ASSERT_EQ(plan.battedBall.has_value(), Engine::IsBallInPlay(plan.result));
        if (!plan.battedBall) continue;
        ASSERT_EQ(plan.battedBall->clearsFence, plan.result == HomeRun);
        ASSERT_TRUE(plan.result != Triple || std::abs(plan.battedBall->sprayAngleDegrees) >= 25.0f);
    }
    const std::pair<UnifiedPlateResult, double> odds[] = {
        {Walk, 0.082}, {Strikeout, 0.194}, {HomeRun, 0.0158}, {Double, 0.0415}, {Single, 0.1445}};
    // The rarest result here, the home run, is expected 632 times with a standard deviation near
    // 25, so 12% allows about three of them either way. A result never seen counts as 0 and fails.
    for (const auto& [result, chance] : odds)
        EXPECT_NEAR(seen[result], chance * kPlans, chance * kPlans * 0.12);
}

TEST_F(OutcomeTest, PitchesLandWhereTheyAreCalled) {
    const GameSituation spent{.pitcherColdness = 1.0f, .pitcherFatigue = 1.0f};
    for (int i = 0; i < 2000; ++i) {
        const PitchDecision pitch = Engine::ResolvePitch(nullptr, nullptr, spent);
        const bool inZone = std::abs(pitch.locationX) < 1.0f && std::abs(pitch.locationY) < 1.0f;
        ASSERT_EQ(inZone, pitch.pitchResult != PitchResult::Ball);
        // A strike may be taken or swung at. With the other results the batter swings exactly when
        // the pitch is in the zone.
        ASSERT_TRUE(pitch.pitchResult == PitchResult::Strike || pitch.batterSwung == inZone);
        ASSERT_TRUE(pitch.zoneY > 0 || pitch.locationY > 0.4f);
        ASSERT_NEAR(pitch.velocity, 136.5, 2.5);
    }
}

TEST_F(OutcomeTest, OnlyLongFlyBallsLeaveThePark) {
    int homeRuns = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto ball = Engine::ResolveBattedBall(nullptr, nullptr, {}, 0.2f);
        if (!ball.clearsFence) continue;
        ++homeRuns;
        ASSERT_EQ(ball.kind, SharedBattedBallKind::FlyBall);
        ASSERT_GT(ball.carryMeters, 107.0f);
    }
    EXPECT_GT(homeRuns, 0);
}

TEST_F(OutcomeTest, FatigueAndTheSituationalBunt) {
    // Energy beyond either end is clamped, and the slope steepens on the way down: 0.125 is added
    // between 0.6 and 0.5, then 0.35 over the next 0.2.
    const std::pair<float, float> curve[] = {
        {1.4f, 0.0f}, {0.6f, 0.125f}, {0.5f, 0.25f}, {0.3f, 0.6f}, {-1.0f, 1.0f}};
    for (const auto& [energy, severity] : curve)
        EXPECT_NEAR(Engine::PitcherFatigueSeverity(energy), severity, 1e-5f);
    EXPECT_TRUE(Engine::ShouldAttemptBunt(nullptr, {.inning = 7, .bases = {true, true, false}}));
    EXPECT_FALSE(Engine::ShouldAttemptBunt(nullptr, {.inning = 6, .bases = {true, true, false}}));
}

TEST_F(OutcomeTest, BaselinesCountOnlyTheRegulars) {
    RefList<PlayerData> players = League(60);
    // Club 1 already has nine batters of 60. Counting this tenth would pull the average contact to
    // 1640 / 28, about 58.6; counting the second-team man of 99 instead would push it to 61.4. The
    // pitcher with 0 stuff is left out as well, or stuff would fall to 57.8.
    players.push_back(MakePlayer(100, 1, "LF", 20));
    players.push_back(MakePlayer(101, 1, "LF", 99));
    players.back()->roster_level = RosterLevels::kSecondTeam;
    players[1]->stats.stuff = 0;
    const auto measured = LeagueBaselineService::Measure(players);
    EXPECT_EQ(measured.batterContact, 60.0f);
    EXPECT_EQ(measured.pitcherStuff, 60.0f);
    EXPECT_EQ(LeagueBaselineService::Measure(Take(players, 36)), LeagueBaselineService::kFallback);
}

TEST_F(OutcomeTest, BaselinesLastTheYearButNotALoad) {
    const auto contact = [] { return LeagueBaselineService::Current().batterContact; };
    const auto retrain = [](int rating) {
        for (const PlayerRef& player : DataLoader::Instance().allPlayers)
            player->stats.contact = rating;
    };
    DataLoader::Instance().allPlayers = League(60);
    EXPECT_EQ(contact(), 60.0f);
    // Retraining edits the players in place and leaves the measured average standing. It is
    // measured again when the year changes, when a snapshot is restored and when the season state
    // is replaced, even by itself.
    retrain(61);
    EXPECT_EQ(contact(), 60.0f);
    SeasonSimulationStore::SetCurrentDate({2027, 1, 1});
    EXPECT_EQ(contact(), 61.0f);

    FrontOfficeDataAccess::RestoreSnapshot(League(80), {}, {});
    EXPECT_EQ(contact(), 80.0f);
    retrain(81);
    SeasonSimulationStore::ReplaceState(SeasonSimulationStore::State());
    EXPECT_EQ(contact(), 81.0f);
}

}  // namespace
