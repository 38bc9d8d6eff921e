#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "core/lists.h"
#include "core/ref.h"
#include "data/records/player_data.h"
#include "engine/game/bench.h"
#include "engine/game/box_score.h"
#include "engine/game/game_state.h"
#include "engine/game/half_inning.h"
#include "engine/game/pitching_changes.h"
#include "engine/game/substitutions.h"
#include "engine/game/tactical_plays.h"
#include "season/health/availability.h"
#include "season/records/game_box_score.h"
#include "season/season_state.h"
#include "tests/engine/support/game_fixture.h"

namespace {

namespace Store = SeasonSimulationStore;
using enum UnifiedPlateResult;

/// The bottom of the ninth in a level game.
class HalfInningTest : public TwoClubsTest {
protected:
    HalfInningTest() { Restart(); }

    void Restart() {
        box = {.homeTeamId = kHome, .awayTeamId = kAway, .homeStarterId = home.starter->id};
        hosts = {.teamId = kHome, .lineup = home.batters};
        visitors = {.teamId = kAway,
                    .lineup = away.batters,
                    .mound = Store::NewPitcherRuntime(away.starter, true)};
        half.outs = 0;
        half.bases = {};
    }

    void Play(UnifiedPlateResult result, SharedBattedBallProfile ball = {}) {
        Store::ApplyPlateResult(half, Batter(hosts.batterIndex++),
                                {.result = result, .battedBall = ball});
    }

    void LoadBases() {
        for (int runner = 0; runner < 3; ++runner) Play(Walk);
    }

    const PlayerRef& Batter(int slot) { return home.batters[slot]; }

    GameBoxScore box;
    GameSide hosts;
    GameSide visitors;
    HalfInning half{.box = box,
                    .batting = hosts,
                    .fielding = visitors,
                    .inning = 9,
                    .bottom = true,
                    .allowWalkOff = true,
                    .defenseScore = 70.0f,
                    .catcherDefense = 70.0f};
};

TEST_F(HalfInningTest, WalkMovesOnlyForcedRunners) {
    half.bases = {Batter(7), nullptr, Batter(8)};
    Play(Walk);
    EXPECT_EQ(half.bases.second, Batter(7));
    EXPECT_EQ(half.bases.third, Batter(8));
    Play(HitByPitch);
    EXPECT_EQ(box.homeScore, 1);
    EXPECT_EQ(half.LineOf(Batter(1)).rbi, 1);
}

TEST_F(HalfInningTest, InheritedRunnersCountAgainstWhoLetThemOnButTheSaveIsTheRelievers) {
    box.awayScore = 2;
    LoadBases();
    box.unearnedRunnerIds = {Batter(1)->id};
    visitors.mound = {.pitcher = away.relievers[2], .enteredInSaveSituation = true};
    Play(HomeRun);
    EXPECT_EQ(box.homeScore, 4);
    EXPECT_EQ(half.bases.Runners(), 0);
    EXPECT_EQ(half.LineOf(Batter(3)).rbi, 4);
    EXPECT_EQ(Store::Pitching(box, away.starter->id).earnedRuns, 2);
    EXPECT_EQ(half.PitcherLine().earnedRuns, 1);
    EXPECT_EQ(half.PitcherLine().blownSaves, 1);
    EXPECT_EQ(box.decisions.losingPitcherCandidateId, away.starter->id);
    EXPECT_EQ(box.decisions.winningPitcherCandidateId, home.starter->id);
}

TEST_F(HalfInningTest, NoRunnerOvertakesAnother) {
    for (int trial = 0; trial < 300; ++trial) {
        Restart();
        Play(Walk);
        Play(Walk);
        Play(Single);
        ASSERT_EQ(half.bases.Runners() + box.homeScore, 3);
        ASSERT_TRUE(box.homeScore == 1 || half.bases.third == Batter(0));
    }
}

TEST_F(HalfInningTest, DeepFlyScoresTheRunnerOnlyBeforeTwoOuts) {
    const SharedBattedBallProfile deepFly{.kind = SharedBattedBallKind::FlyBall,
                                          .carryMeters = 58.0f};
    half.outs = 1;
    for (int fly = 0; fly < 2; ++fly) {
        half.bases.third = Batter(8);
        Play(BallInPlayOut, deepFly);
    }
    EXPECT_EQ(box.homeScore, 1);
    EXPECT_EQ(half.LineOf(Batter(0)).sacrificeFlies, 1);
    EXPECT_EQ(half.LineOf(Batter(0)).atBats, 0);
    EXPECT_EQ(half.LineOf(Batter(1)).atBats, 1);
}

TEST_F(HalfInningTest, SacrificeMovesBothRunnersWithoutAnAtBat) {
    half.bases = {Batter(7), Batter(8), nullptr};
    ASSERT_TRUE(Store::TryBunt(half, Batter(0)));
    const BattingLine& line = half.LineOf(Batter(0));
    EXPECT_EQ(half.bases.third, Batter(8));
    EXPECT_EQ(half.bases.second, Batter(7));
    EXPECT_EQ(line.sacrificeHits + line.hits, 1);
    EXPECT_EQ(line.atBats, line.hits);
    EXPECT_EQ(half.outs, line.sacrificeHits);
}

TEST_F(HalfInningTest, NothingHappensOnTheBasesOnceTheHalfIsOver) {
    for (const PlayerRef& batter : home.batters) batter->stats.speed = 89;
    const PlayerRef sprinter = Sign(kHome, "CF", 40);
    sprinter->stats.speed = 99;
    for (int trial = 0; trial < 1500; ++trial) {
        Restart();
        Store::State().injuries.clear();
        hosts.dugout.tactics.stealFrequency = 100;
        hosts.bench = {sprinter};
        half.outs = 2;
        half.bases = {Batter(6), Batter(7), Batter(8)};
        Store::SimulateHalfInning(half);
        ASSERT_LE(half.PitcherLine().outs, 1);
        ASSERT_EQ(Sum(box.batting,
                      [](const auto& entry) {
                          return entry.second.steals + entry.second.caughtStealing;
                      }),
                  0);
        // With the bases full, the first batter either makes the last out or wins the game.
        ASSERT_TRUE(box.substituteBatters.empty() || hosts.batterIndex > 1 ||
                    !Store::State().injuries.empty());
    }
}

TEST_F(HalfInningTest, SubstitutesNeedAClearEdgeAndTakeThePlacesTheyFill) {
    const PlayerRef reserve = Sign(kHome, "LF", 75);
    hosts.bench = {reserve};
    box.lineupPositions.NoteLineup(hosts.lineup);
    Play(Double);
    for (int trial = 0; trial < 20; ++trial)
        ASSERT_EQ(Store::MaybeUsePinchHitter(half, 1), Batter(1));
    Store::MaybeUsePinchRunner(half, *Batter(0));
    EXPECT_EQ(half.bases.second, Batter(0));

    reserve->stats.speed = 80;
    Store::MaybeUsePinchRunner(half, *Batter(0));
    EXPECT_EQ(half.bases.second, reserve);
    EXPECT_EQ(hosts.lineup[0], reserve);
    EXPECT_EQ(box.responsiblePitcherByRunner[reserve->id], away.starter->id);
    EXPECT_EQ(box.lineupPositions.Of(reserve->id), "C");
    EXPECT_TRUE(hosts.bench.empty());

    const PlayerRef glove = Sign(kHome, "SS", 82);
    hosts.bench = {glove};
    Store::MaybeApplyDefensiveSubstitutions(half);
    EXPECT_EQ(hosts.lineup[1], Batter(1)) << "only a side that leads";
    box.homeScore = 1;
    Store::MaybeApplyDefensiveSubstitutions(half);
    EXPECT_EQ(hosts.lineup[1], glove);
    EXPECT_EQ(box.lineupPositions.Of(glove->id), "1B");
}

TEST(BenchTest, BestBatIsFoundAgainAfterEachRemoval) {
    const auto batter = [](int id, int rating) {
        return MakeRef(PlayerData{
            .id = id,
            .stats = {.contact = rating, .power = rating, .eye = rating, .clutch = rating}});
    };
    const PlayerRef weak = batter(1, 50);
    const PlayerRef strong = batter(2, 80);
    const PlayerRef twin = batter(3, 80);
    Bench bench{weak, strong, twin};
    EXPECT_EQ(bench.BestBat(), strong) << "the first of equals";
    bench.Remove(strong);
    EXPECT_EQ(bench.BestBat(), twin);
    bench.RemoveIf([&](const PlayerRef& player) { return player != weak; });
    EXPECT_EQ(bench.BestBat(), weak);
    bench.Remove(weak);
    EXPECT_EQ(bench.BestBat(), nullptr);
}

TEST(BenchTest, ReservesWhoCannotPlayAreNeverSentIn) {
    const auto reserve = [](int id, const char* position, int rating, int condition) {
        return MakeRef(PlayerData{
            .id = id,
            .position = position,
            .condition = condition,
            .stats = {.contact = rating, .power = rating, .eye = rating, .clutch = rating}});
    };
    // The hurt one would win every question; the others tie in pairs.
    const PlayerRef hurt = reserve(1, "SS", 90, 0);
    const PlayerRef second = reserve(2, "2B", 70, 90);
    const PlayerRef shortstop = reserve(3, "SS", 70, 90);
    const PlayerRef outfielder = reserve(4, "CF", 50, 90);
    hurt->stats.speed = hurt->stats.defense = 99;
    std::tie(second->stats.speed, second->stats.defense) = std::pair(60, 70);
    std::tie(shortstop->stats.speed, shortstop->stats.defense) = std::pair(80, 80);
    std::tie(outfielder->stats.speed, outfielder->stats.defense) = std::pair(80, 90);
    Bench bench({hurt, second, shortstop, outfielder},
                [](const PlayerData& player) { return player.condition > 0; });
    EXPECT_EQ(bench.BestBat(), second);
    EXPECT_EQ(bench.Fastest(), shortstop);
    for (const auto& [position, glove] :
         {std::pair("SS", shortstop), {"2B", second}, {"CF", outfielder}, {"1B", outfielder}})
        EXPECT_EQ(bench.BestGlove(position), glove) << position;
    bench.Remove(shortstop);
    EXPECT_EQ(bench.Fastest(), outfielder);
    EXPECT_EQ(bench.BestGlove("SS"), outfielder);
    bench.RemoveIf([&](const PlayerRef& player) { return player != hurt; });
    EXPECT_TRUE(bench.empty());
    EXPECT_EQ(bench.BestBat(), nullptr);
}

TEST_F(HalfInningTest, HurtBatterLeavesButHurtPitcherWithoutReliefStays) {
    const PlayerRef reserve = Sign(kHome, "C");
    const PlayerRef copy = hosts.lineup[0] = MakeRef(*Batter(0));
    half.bases.first = copy;
    visitors.mound.outs = visitors.mound.targetOuts;
    for (int roll = 0; roll < 200'000 && Store::State().injuries.size() < 2; ++roll)
        Store::MaybeHandleBackgroundInjuries(half, copy);
    ASSERT_TRUE(Store::GetActiveInjury(away.starter->id));
    EXPECT_EQ(half.Pitcher(), away.starter);
    EXPECT_EQ(hosts.lineup[0], reserve);
    EXPECT_EQ(half.bases.first, reserve);
    EXPECT_LE(Batter(0)->condition, 20) << "on the roster's record, not only the copy";
}

}  // namespace
