/*
 * Plays batted balls on the live field and checks that outs, runs, bases and the box score agree
 * with each other and with the planned result. Some tests sweep many of the engine's random balls
 * over the states of outs and bases; others play one exact ball whose outcome is known. A play is
 * always set up first, then played, and only then are the scoreboard, box score and display read.
 * Hit lets a spectator watch each step, so faults in the movement show up even when the result is
 * right.
 */
#include "match/field/play/ball_in_play.h"

#include <gtest/gtest.h>

#include <map>

#include "core/lists.h"
#include "core/random.h"
#include "engine/outcome/outcome_engine.h"
#include "match/field/play/foul_ball.h"
#include "match/live/scoring.h"
#include "tests/data/support/league_fixture.h"
#include "tests/match/support/match_fixture.h"

namespace {

using enum UnifiedPlateResult;
using enum SharedBattedBallKind;

// The exit speed is the same for each ball made here, so tests differ only in direction, distance
// and time in the air. In the tests below a negative spray angle goes to the right side and a
// positive one towards short.
BattedBallState Planned(UnifiedPlateResult result, SharedBattedBallKind kind, float spray,
                        float carry, float flight) {
    return CreateBattedBall({.kind = kind,
                             .sprayAngleDegrees = spray,
                             .exitVelocityKmh = 125.0f,
                             .carryMeters = carry,
                             .flightSeconds = flight},
                            result);
}

// Takes over only the ratings of a newly made player of the same position; identity and all else
// stay.
void Rate(PlayerData& player, int rating) {
    player.stats = MakePlayer(0, 0, player.position, rating)->stats;
}

/// Follows a play step by step for anything that would look wrong.
class Spectator {
public:
    explicit Spectator(const LiveGame& game) : game_(game) {}

    void Look() {
        for (const RunnerAgent& runner : game_.field.runners) {
            Follow(runner);
            // A runner put out must not be standing on the bag he was running to, as it would look
            // as if he had made it.
            if (runner.IsOut()) {
                EXPECT_FALSE(IsRunnerOnBag(runner, runner.CurrentBase() + 1)) << "out on the bag";
            }
        }
        // Runners who stand on a base are kept apart from those still running, so both groups are
        // followed.
        for (const int base : BaseRunners::kLeadFirst) {
            if (game_.field.bases[base]) Follow(*game_.field.bases[base]);
        }
    }

private:
    void Follow(const Runner& runner) {
        // At first sight the position is stored as it is, so the distance is 0. After that each
        // step must be shorter than 9. The marker id stays with a runner when he changes from
        // running to standing, so a jump at that moment is caught too.
        const auto [last, isNew] = positions_.try_emplace(runner.markerId, runner.position);
        EXPECT_LT(Distance(last->second, runner.position), 9.0f) << "a runner jumped";
        last->second = runner.position;
    }

    const LiveGame& game_;
    std::map<int, Vec2> positions_;
};

class BallInPlayTest : public PlayTest {
protected:
    void Hit(const BattedBallState& ball) {
        // A new spectator for each play: positions remembered from the last one would make the new
        // line-up look like a jump.
        Spectator spectator(*game);
        Play(ResolveLiveContact(*game, ball), [&] { spectator.Look(); });
    }

    /// Plays the engine's balls for one result from every state of outs and bases, with players of
    /// all ratings at all depths.
    template <typename Check>
    void Sweep(UnifiedPlateResult result, int rounds, Check check) {
        // There are 3 counts of outs and 8 patterns of bases, so 24 plays cover each pairing once.
        // The remainder by 3 gives the outs and the bits of play / 3 the bases: play 23 has 2 outs
        // and 23 / 3 = 7, which loads them.
        for (int play = 0; play < rounds * 24; ++play) {
            const int outs = play % 3;
            const auto occupied = Filter(BaseRunners::kLeadFirst,
                                         [&](int base) { return (play / 3 >> base & 1) != 0; });
            TeamTacticsStore::Get(kHome).infieldDepth =
                static_cast<InfieldDepth>(Random::Range(0, 3));
            TeamTacticsStore::Get(kHome).outfieldDepth =
                static_cast<OutfieldDepth>(Random::Range(0, 3));
            for (const Squad* squad : {&home, &away}) {
                for (const PlayerRef& player : squad->batters)
                    Rate(*player, Random::Range(35, 100));
            }
            SetUpPlay(outs, occupied);
            const BattedBallState ball = CreateBattedBall(
                SituationBasedSimulationEngine::ResolveBattedBallForOutcome(result), result);
            SCOPED_TRACE(fmt::format("play {}", play));
            Hit(ball);

            // Nobody may vanish or appear twice: the batter and each runner must be out, home, on
            // a base or left on base. A home run with the bases loaded gives 0 outs + 4 runs + 0 +
            // 0, equal to 3 runners + 1.
            const int accountedFor = game->board.outs - outs + game->board.awayScore +
                                     game->field.bases.Count() + game->away.leftOnBase;
            ASSERT_EQ(accountedFor, Count(occupied) + 1);
            // A ball that bounces out becomes a double whatever was planned, so the check for the
            // planned result does not apply.
            if (!Any(display.playLog,
                     [](const std::string& line) { return line.ends_with("인정 2루타."); })) {
                check(ball, outs, occupied);
            }
        }
    }

    const LiveBattingStat& BatterLine() { return game->box.LiveBatter(*game->away.lineup.front()); }

    /// Where the runner who started on a base has got to; nothing when he is out.
    std::optional<int> EndBase(int startBase) {
        // The batter is at the front of the order and the runners come after him, so the one who
        // started on a base is found one place further on.
        const PlayerRef runner = game->away.lineup[startBase + 1];
        for (const int base : BaseRunners::kLeadFirst) {
            if (game->field.bases.PlayerOn(base) == runner) return base;
        }
        // He is on no base, so a run in his line means that he is home.
        return game->box.LiveBatter(*runner).runs > 0 ? std::optional(Base::kHome) : std::nullopt;
    }
};

TEST_F(BallInPlayTest, PlannedOutIsAnOutUnlessAnErrorLetsTheBatterReach) {
    Sweep(BallInPlayOut, 60,
          [&](const BattedBallState& ball, int outs, const std::vector<int>& occupied) {
              EXPECT_EQ(BatterLine().hits, 0);
              // With no new out the batter must be on base through an error, and exactly one
              // fielder is charged with it.
              if (game->board.outs == outs) {
                  EXPECT_EQ(display.plateLabels.back(), "실책 출루");
                  EXPECT_EQ(game->box.errorFielders.size(), 1u);
              }
              if (ball.grounder || game->board.SideIsOut()) return;
              // Only a tag-up after a deep catch takes a runner anywhere.
              for (const int base : occupied) {
                  // A runner put out counts as having tried for one base. From second or third
                  // that is allowed on a deep ball; from first, or on a short fly, both a gain and
                  // an out fail the check.
                  const int gain = EndBase(base).value_or(base + 1) - base;
                  EXPECT_LE(gain, ball.deepOutfield && base != Base::kFirst ? 1 : 0);
              }
          });
}

TEST_F(BallInPlayTest, PlannedHitIsBookedAsPlannedAndMovesTheRunners) {
    // The first entry spells out the tuple; the braced ones after it take their type from it.
    for (const auto& hit : {std::tuple(Single, 1, std::string_view("안타")),
                            {Double, 2, "2루타"},
                            {Triple, 3, "3루타"},
                            {HomeRun, 4, "홈런"}}) {
        const int bases = std::get<int>(hit);
        Sweep(
            std::get<UnifiedPlateResult>(hit), 10,
            [&](const BattedBallState&, int, const std::vector<int>& occupied) {
                // Compares the start only, because runs batted in are added to the label.
                EXPECT_TRUE(display.plateLabels.back().starts_with(std::get<std::string_view>(hit)))
                    << display.plateLabels.back();
                EXPECT_EQ(BatterLine().rbi, game->board.awayScore);
                // On a single the runners may be held or thrown out, and after the third out the
                // bases say nothing, so neither is checked.
                if (bases == 1 || game->board.SideIsOut()) return;
                for (const int base : occupied) {
                    // Each runner moves at least as far as the batter's hit is worth. One who is
                    // out passes here and is judged by the next check: a double brings a runner
                    // from second home for certain, while one from first may be thrown out trying
                    // for more than third.
                    EXPECT_GE(EndBase(base).value_or(Base::kHome),
                              std::min(base + bases, Base::kHome));
                    EXPECT_TRUE(EndBase(base) || base + bases < Base::kHome)
                        << "thrown out at a base that was his";
                }
            });
    }
}

TEST_F(BallInPlayTest, TwoRunsCanScoreOnASingle) {
    SetUpPlay(2, {Base::kSecond, Base::kThird});
    Hit(Planned(Single, LineDrive, 16.0f, 76.0f, 1.8f));
    EXPECT_EQ(display.plateLabels.back(), "안타 (2타점)");
}

TEST_F(BallInPlayTest, DeepFlyScoresTheRunnerFromThirdUnlessItIsTheThirdOut) {
    // With one out the run scores and the fly costs no time at bat, 1 - 1 = 0. With two outs the
    // catch ends the inning first, so there is no run and the time at bat counts.
    for (const auto& [outs, label, runs] :
         {std::tuple(1, "희생플라이 (1타점)", 1), {2, "뜬공", 0}}) {
        SetUpPlay(outs, {Base::kThird});
        Hit(Planned(BallInPlayOut, FlyBall, 0.0f, 68.0f, 3.5f));
        EXPECT_EQ(display.plateLabels.back(), label);
        EXPECT_EQ(game->board.awayScore, runs);
        EXPECT_EQ(BatterLine().atBats, 1 - runs);
    }
}

TEST_F(BallInPlayTest, SharpGrounderToShortIsADoublePlay) {
    // Equal, good ratings for all fielders, so the double play does not hang on who happens to be
    // at short.
    for (const PlayerRef& fielder : home.batters) Rate(*fielder, 85);
    SetUpPlay(0, {Base::kFirst});
    Hit(Planned(BallInPlayOut, GroundBall, 14.0f, 40.0f, 0.18f));
    EXPECT_EQ(game->board.outs, 2);
    EXPECT_EQ(BatterLine().groundedIntoDoublePlays, 1);
    EXPECT_EQ(game->box.LivePitcher(*game->Pitcher()).outs, 2);
}

TEST_F(BallInPlayTest, RunnerOnSecondGoesOnlyOnAGrounderToTheRightSide) {
    for (const auto& [spray, endBase] : {std::pair(-16.0f, Base::kThird), {16.0f, Base::kSecond}}) {
        SetUpPlay(0, {Base::kSecond});
        Hit(Planned(BallInPlayOut, GroundBall, spray, 40.0f, 0.18f));
        EXPECT_EQ(EndBase(Base::kSecond), endBase) << spray;
    }
}

TEST_F(BallInPlayTest, BuntIsASacrificeOnlyWithFewerThanTwoOuts) {
    for (const int outs : {0, 2}) {
        int sacrifices = 0;
        // Bunts vary, so 40 are played for each count of outs: with nobody out at least 24 must be
        // sacrifices, with two outs none may be.
        for (int bunt = 0; bunt < 40; ++bunt) {
            SetUpPlay(outs, {Base::kFirst});
            Hit(CreateBuntBall(game->field.batter->player));
            sacrifices += BatterLine().sacrificeHits;
        }
        EXPECT_TRUE(outs == 0 ? sacrifices >= 24 : sacrifices == 0)
            << sacrifices << " with " << outs << " outs";
    }
}

TEST_F(BallInPlayTest, DroppedInfieldFlyIsStillAnOut) {
    SetUpPlay(0, {Base::kFirst, Base::kSecond});
    BattedBallState popUp = Planned(BallInPlayOut, FlyBall, 0.0f, 30.0f, 0.3f);
    // Without a planned result nothing makes the fielders catch the ball. With first and second
    // occupied and nobody out the batter is out all the same, and the runners keep their bases.
    popUp.plannedResult.reset();
    Hit(popUp);
    EXPECT_EQ(game->board.outs, 1);
    EXPECT_TRUE(display.playLog.back().ends_with("인필드 플라이 아웃."));
    EXPECT_EQ(game->field.bases.Occupied(), (OccupiedBases{true, true, false}));
}

TEST_F(BallInPlayTest, BallThatBouncesOutGivesEverybodyTwoBases) {
    SetUpPlay(2, {Base::kFirst, Base::kSecond});
    BattedBallState ball = Planned(Triple, LineDrive, 30.0f, 100.0f, 2.0f);
    // The bounce overrides the planned triple. The runner from second scores, the one from first
    // stops at third and the batter at second, which leaves first empty.
    ball.automaticDouble = true;
    Hit(ball);
    EXPECT_EQ(display.plateLabels.back(), "2루타 (1타점)");
    EXPECT_EQ(game->field.bases.Occupied(), (OccupiedBases{false, true, true}));
}

TEST_F(BallInPlayTest, FoulIsAnOutOrAStrikeButNeverTheThird) {
    const auto foul = [](LiveGame& game) -> Routine { co_await PlayFoulBall(game); };
    int caught = 0;
    for (int play = 0; play < 60; ++play) {
        const int strikes = play % 3;
        SetUpPlay(0, {}).board.strikes = strikes;
        Play(foul(*game));
        caught += game->board.outs;
        // A caught foul leaves the strikes as they were and adds an out and a time at bat. A foul
        // that drops adds a strike up to two: 0 becomes 1, 1 becomes 2, and 2 stays 2.
        EXPECT_EQ(game->board.strikes, game->board.outs == 1 ? strikes : std::min(strikes + 1, 2));
        EXPECT_EQ(BatterLine().atBats, game->board.outs);
    }
    // Both endings have to occur among the 60 fouls, or half of the checks above would have tested
    // nothing.
    EXPECT_GT(caught, 0);
    EXPECT_LT(caught, 60);
}

}  // namespace
