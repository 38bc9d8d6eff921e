/*
 * Checks the arithmetic of play on the field without running a game. Ratings turn into speeds,
 * times and chances, a batted ball is stepped until it stops, a runner is paced to a base,
 * fielders get their jobs, and two views of the field are blended into one. The tests build their
 * inputs by hand and keep no state between them. Tolerances are narrow, so a change to a tuned
 * constant shows up here as a changed number.
 */
#include <gtest/gtest.h>

#include "match/field/defense/alignment.h"
#include "match/field/defense/fielding.h"
#include "match/field/defense/throws.h"
#include "match/field/field_view.h"
#include "match/field/metrics.h"
#include "tests/data/support/league_fixture.h"

namespace {

using enum FieldPosition;

PlayerRef Rated(int rating) {
    return MakePlayer(1, 1, Positions::kShortstop, rating);
}

TEST(FieldRules, RatingsBecomeSpeedsAndChances) {
    namespace Metrics = BaseballFieldMetrics;
    EXPECT_NEAR(Distance(FieldAnchors::kHome, FieldAnchors::kFirstBase),
                MetersToUnits(Metrics::kBaseDistanceMeters), 0.001f);
    // Each rating point is worth less as ratings rise: about 0.08 m/s from 55 to 68, but 0.03 from
    // 80 to 100. Past 100 nothing is gained, so 120 runs at the same 9.08.
    for (const auto& [speed, expected] :
         {std::pair(55, 6.75f), {68, 7.74f}, {80, 8.47f}, {100, 9.08f}, {120, 9.08f}}) {
        EXPECT_NEAR(Metrics::RunnerTopMetersPerSecond(Rated(speed)), expected, 0.01f) << speed;
    }
    // A null player is accepted here and gets default figures.
    EXPECT_NEAR(Metrics::FielderMetersPerSecond(nullptr), 4.63f, 0.01f);
    EXPECT_NEAR(Metrics::ExchangeSeconds(nullptr), 0.57f, 0.01f);
    EXPECT_FLOAT_EQ(Metrics::ReactionSeconds(nullptr), 0.55f);
    EXPECT_NEAR(ThrowSeconds(Rated(95), {}, {MetersToUnits(60.0f), 0.0f}), 2.405f, 0.005f);
    EXPECT_NEAR(ThrowingErrorProbability(Rated(90), {}, {MetersToUnits(85.0f), 0.0f}), 0.016f,
                1e-4f);
    EXPECT_NEAR(CatchProbability(Rated(100), {.lineDrive = true, .deepOutfield = true}), 0.958f,
                1e-4f);
    EXPECT_NEAR(FieldingErrorProbability(Rated(20), {.velocity = {0.0f, 90.0f}, .grounder = true}),
                0.05f, 1e-4f);
}

TEST(FieldRules, LongBallLandsInsideTheFenceAndComesOffIt) {
    BattedBallState ball = CreateBattedBall({.kind = SharedBattedBallKind::LineDrive,
                                             .sprayAngleDegrees = 20.0f,
                                             .exitVelocityKmh = 160.0f,
                                             .carryMeters = 110.0f,
                                             .flightSeconds = 2.0f},
                                            std::nullopt);
    // A positive spray angle leads to negative x.
    EXPECT_LT(ball.landing.x, 0.0f);
    // The ball comes down 38 units in front of the fence, so it meets the fence only after
    // landing.
    EXPECT_NEAR(DistanceFromHome(ball.landing), ball.maxFenceDistance - 38.0f, 0.01f);
    for (int step = 0; step < 1200; ++step) {
        StepBall(ball, kStepSeconds);
        ASSERT_LT(DistanceFromHome(ball.position), ball.maxFenceDistance);
    }
    EXPECT_TRUE(ball.hitFence);
    // Compared exactly: the ball must come to a full stop within the 1200 steps, not just slow
    // down.
    EXPECT_EQ(ball.velocity, Vec2{});
}

TEST(FieldRules, PacedRunnerArrivesWhenHeWasMeantTo) {
    for (const int headStart : {0, 30, 100}) {
        RunnerAgent runner({.player = Rated(90), .position = FieldAnchors::kBatter},
                           Base::kBattersBox);
        runner.SetAdvanceRoute(Base::kFirst);
        // The head start leaves the runner part of the way along, so pacing has to work from the
        // distance still to go.
        for (int step = 0; step < headStart; ++step) runner.Step(kStepSeconds);
        runner.PaceToBase(Base::kFirst, 3.0f);
        EXPECT_NEAR(runner.SecondsToBase(Base::kFirst), 3.0f, 0.01f);
    }
}

TEST(FieldRules, FieldersTakeTheirJobsAtContact) {
    struct Case {
        float spray, carry;
        FieldPosition chaser, cover;
        int coveredBase;
    };
    // A positive spray angle is the shortstop's side. The middle infielder on the other side from
    // the ball covers second: at 8 degrees the second baseman, at -8 the shortstop.
    for (const Case& test : {Case{-37.0f, 27.0f, FirstBase, Pitcher, Base::kFirst},
                             Case{15.0f, 36.0f, Shortstop, SecondBase, Base::kSecond},
                             Case{8.0f, 66.0f, CenterField, SecondBase, Base::kSecond},
                             Case{-8.0f, 66.0f, CenterField, Shortstop, Base::kSecond}}) {
        Defense defense;
        defense.SpawnFielders({}, {});
        AssignInitialDefense(defense,
                             CreateBattedBall({.kind = SharedBattedBallKind::FlyBall,
                                               .sprayAngleDegrees = test.spray,
                                               .carryMeters = test.carry,
                                               .flightSeconds = 3.0f},
                                              std::nullopt),
                             {});
        EXPECT_EQ(defense.activeBallChaser->key, test.chaser) << test.spray;
        EXPECT_EQ(defense[test.cover].target, GetBase(test.coveredBase)) << test.spray;
    }
}

TEST(FieldRules, MarkersGlideBetweenStepsButNotAcrossACut) {
    const FieldView earlier{
        .runners = {{.id = 1, .position = {0.0f, 0.0f}}, {.id = 2, .position = {0.0f, 0.0f}}}};
    const FieldView later{.runners = {{.id = 2, .position = {2.0f, 0.0f}},
                                      {.id = 1, .position = {90.0f, 0.0f}},
                                      {.id = 3, .position = {4.0f, 0.0f}}}};
    // Runners are matched by id, not by index. Runner 2 goes a quarter of the way from 0 to 2,
    // runner 1 jumped 90 units and is put straight at his new place, and runner 3 has no earlier
    // place to glide from.
    const FieldView between = Interpolate(earlier, later, 0.25f);
    EXPECT_FLOAT_EQ(between.runners[0].position.x, 0.5f);
    EXPECT_FLOAT_EQ(between.runners[1].position.x, 90.0f);
    EXPECT_FLOAT_EQ(between.runners[2].position.x, 4.0f);
}

}  // namespace
