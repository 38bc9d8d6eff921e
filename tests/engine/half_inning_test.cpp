/*
 * Drives single plate appearances, substitutions and whole halves of a game, then checks the
 * bases, the box score, the lineup and the bench. The fixture's half refers to its box and its two
 * sides, so a test can change those before a call and read the outcome from them afterwards. Play
 * feeds results to the host batters in order; other tests call the engine's steps directly. Where
 * the engine rolls dice, a test repeats the step or checks something that holds for every outcome.
 * The BenchTest cases need no league and build their players by hand.
 */
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/lists.h"
#include "core/ref.h"
#include "data/records/player_data.h"
#include "data/records/positions.h"
#include "engine/game/bench.h"
#include "engine/game/box_score.h"
#include "engine/game/game_state.h"
#include "engine/game/half_inning.h"
#include "engine/game/pitching_changes.h"
#include "engine/game/simulated_game.h"
#include "engine/game/substitutions.h"
#include "engine/game/tactical_plays.h"
#include "engine/lineup/fielding_rules.h"
#include "season/health/availability.h"
#include "season/records/game_box_score.h"
#include "season/season_state.h"
#include "tests/engine/support/game_fixture.h"
#include "tests/season/support/season_fixture.h"

namespace {

namespace Store = SeasonSimulationStore;
using enum UnifiedPlateResult;

/// The bottom of the ninth in a level game.
class HalfInningTest : public TwoClubsTest {
protected:
    // The club fixture is complete by now, so Restart can already read its batters and starters.
    HalfInningTest() { Restart(); }

    // Puts the box, both sides and the half back to the start, which trial loops rely on. Players,
    // rosters and the season's injuries are not touched, so a test that changes those between
    // trials must put them back itself. The hosts get no mound because they bat; their starter is
    // known only to the box.
    void Restart() {
        box = {.homeTeamId = kHome, .awayTeamId = kAway, .homeStarterId = home.starter->id};
        hosts = {.teamId = kHome, .lineup = home.batters};
        visitors = {.teamId = kAway,
                    .lineup = away.batters,
                    .mound = Store::NewPitcherRuntime(away.starter, true)};
        // A half keeps the lines of its box at hand, so a fresh box has a fresh half.
        half.emplace(HalfInning{.box = box,
                                .batting = hosts,
                                .fielding = visitors,
                                .inning = 9,
                                .bottom = true,
                                .allowWalkOff = true,
                                .defenseScore = 70.0f,
                                .catcherDefense = 70.0f});
    }

    // Gives the result to the batter whose turn it is and moves the turn on, so the first call is
    // for Batter(0) and the second for Batter(1). The index is not wrapped, so it must stay within
    // the nine. The man comes from the fixture's list, not from hosts.lineup: after a substitution
    // Play still sends up the original batter.
    void Play(UnifiedPlateResult result, SharedBattedBallProfile ball = {}) {
        Store::ApplyPlateResult(*half, Batter(hosts.batterIndex++),
                                {.result = result, .battedBall = ball});
    }

    // From empty bases this leaves Batter(0) on third, Batter(1) on second and Batter(2) on first,
    // with Batter(3) up next.
    void LoadBases() {
        for (int runner = 0; runner < 3; ++runner) Play(Walk);
    }

    const PlayerRef& Batter(int slot) { return home.batters[slot]; }

    GameBoxScore box;
    GameSide hosts;
    GameSide visitors;
    // Declared after the box and the sides it refers to, so it is destroyed before them. Being
    // optional lets Restart build a new one in place.
    std::optional<HalfInning> half;
};

TEST_F(HalfInningTest, WalkMovesOnlyForcedRunners) {
    // With first and third taken, the walk to Batter(0) pushes only the man on first, to second.
    // That fills the bases, so hitting Batter(1) forces Batter(8) home and gives Batter(1) a run
    // batted in.
    half->bases = {Batter(7), nullptr, Batter(8)};
    Play(Walk);
    EXPECT_EQ(half->bases.second, Batter(7));
    EXPECT_EQ(half->bases.third, Batter(8));
    Play(HitByPitch);
    EXPECT_EQ(box.homeScore, 1);
    EXPECT_EQ(half->LineOf(Batter(1)).rbi, 1);
}

TEST_F(HalfInningTest, InheritedRunnersCountAgainstWhoLetThemOnButTheSaveIsTheRelievers) {
    // The visitors lead by two. The home run brings in four: Batter(0) and Batter(2) are earned
    // runs of the starter, Batter(1) is marked unearned and counts for nobody, and Batter(3) is
    // the reliever's own.
    box.awayScore = 2;
    LoadBases();
    box.unearnedRunnerIds = {Batter(1)->id};
    // The pitcher is changed behind the engine's back once the runners are on, so their runs can
    // reach the starter only through what the box noted when they walked.
    visitors.mound = {.pitcher = away.relievers[2], .enteredInSaveSituation = true};
    Play(HomeRun);
    EXPECT_EQ(box.homeScore, 4);
    EXPECT_EQ(half->bases.Runners(), 0);
    EXPECT_EQ(half->LineOf(Batter(3)).rbi, 4);
    EXPECT_EQ(Store::Pitching(box, away.starter->id).earnedRuns, 2);
    EXPECT_EQ(half->PitcherLine().earnedRuns, 1);
    // The lead was lost with the reliever on the mound, so the blown save is his. The run that
    // puts the hosts ahead is the third, scored by Batter(2), whom the starter let on, so the loss
    // points to the starter.
    EXPECT_EQ(half->PitcherLine().blownSaves, 1);
    EXPECT_EQ(box.decisions.losingPitcherCandidateId, away.starter->id);
    EXPECT_EQ(box.decisions.winningPitcherCandidateId, home.starter->id);
}

TEST_F(HalfInningTest, NoRunnerOvertakesAnother) {
    // How far runners go on a single may differ from roll to roll, so the rules are checked over
    // many fresh halves.
    for (int trial = 0; trial < 300; ++trial) {
        Restart();
        Play(Walk);
        Play(Walk);
        Play(Single);
        // Three men reached and none was put out, so each is on a base or has scored. Two men on
        // one base would make the sum fall short of 3.
        ASSERT_EQ(half->bases.Runners() + box.homeScore, 3);
        // Batter(0) was on second when the single fell. If he has not scored he must be on third,
        // ahead of the two men behind him.
        ASSERT_TRUE(box.homeScore == 1 || half->bases.third == Batter(0));
    }
}

TEST_F(HalfInningTest, DeepFlyScoresTheRunnerOnlyBeforeTwoOuts) {
    const SharedBattedBallProfile deepFly{.kind = SharedBattedBallKind::FlyBall,
                                          .carryMeters = 58.0f};
    // The first fly makes the second out and the runner scores, so Batter(0) has a sacrifice fly
    // and no at-bat. The second fly makes the third out: no run counts and Batter(1) is charged
    // with an at-bat.
    half->outs = 1;
    for (int fly = 0; fly < 2; ++fly) {
        // The runner is put back for each fly, since the first one brings him home.
        half->bases.third = Batter(8);
        Play(BallInPlayOut, deepFly);
    }
    EXPECT_EQ(box.homeScore, 1);
    EXPECT_EQ(half->LineOf(Batter(0)).sacrificeFlies, 1);
    EXPECT_EQ(half->LineOf(Batter(0)).atBats, 0);
    EXPECT_EQ(half->LineOf(Batter(1)).atBats, 1);
}

TEST_F(HalfInningTest, SacrificeMovesBothRunnersWithoutAnAtBat) {
    half->bases = {Batter(7), Batter(8), nullptr};
    ASSERT_TRUE(Store::TryBunt(*half, Batter(0)));
    const BattingLine& line = half->LineOf(Batter(0));
    EXPECT_EQ(half->bases.third, Batter(8));
    EXPECT_EQ(half->bases.second, Batter(7));
    // The bunt can end in two ways, and these three checks fit both. A sacrifice gives one
    // sacrifice hit, no hit, no at-bat and one out; a bunt single gives one hit, one at-bat and no
    // out. The runners move up either way.
    EXPECT_EQ(line.sacrificeHits + line.hits, 1);
    EXPECT_EQ(line.atBats, line.hits);
    EXPECT_EQ(half->outs, line.sacrificeHits);
}

TEST_F(HalfInningTest, NothingHappensOnTheBasesOnceTheHalfIsOver) {
    // Everything that invites a steal or a pinch-runner is turned up: a lineup of speed 89, a
    // bench player of 99 and the highest steal setting used here. A step that still acts after the
    // last out should then show up within the trials.
    for (const PlayerRef& batter : home.batters) batter->stats.speed = 89;
    const PlayerRef sprinter = Sign(kHome, "CF", 40);
    sprinter->stats.speed = 99;
    for (int trial = 0; trial < 1500; ++trial) {
        Restart();
        // Injuries live in the season state, which Restart leaves alone. One kept from an earlier
        // trial would satisfy the last check below for the wrong reason.
        Store::State().injuries.clear();
        hosts.dugout.tactics.stealFrequency = 100;
        hosts.bench = {sprinter};
        half->outs = 2;
        half->bases = {Batter(6), Batter(7), Batter(8)};
        Store::SimulateHalfInning(*half);
        // The half starts with two outs but the pitcher's line in the fresh box starts with none,
        // so he can add one at most.
        ASSERT_LE(half->PitcherLine().outs, 1);
        // Summed over every batting line in the box, because the offender could be any runner and
        // not just the man at bat.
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
    // The box must know the starting nine first, since the place and slot lookups below are
    // answered from it.
    box.lineupPositions.NoteLineup(hosts.lineup);
    // Starts the order at the left fielder, so the double puts Batter(5), the man to be run for,
    // on second.
    hosts.batterIndex = 5;
    Play(Double);
    // Asked repeatedly so that a use of the reserve that depends on chance would be caught too.
    for (int trial = 0; trial < 20; ++trial)
        ASSERT_EQ(Store::MaybeUsePinchHitter(*half, 1), Batter(1));
    // The reserve has not been made faster yet, so the runner stays on.
    Store::MaybeUsePinchRunner(*half, *Batter(5));
    EXPECT_EQ(half->bases.second, Batter(5));

    reserve->stats.speed = 80;
    Store::MaybeUsePinchRunner(*half, *Batter(5));
    // He runs for the left fielder, and is boxed as a runner until his side takes the field.
    EXPECT_EQ(half->bases.second->id, reserve->id);
    // Compared by reference: the base and the lineup must share one record, or a change to the
    // runner would be missed by the other. The bench player himself is matched by id.
    EXPECT_EQ(hosts.lineup[5], half->bases.second);
    EXPECT_EQ(hosts.lineup[5]->position, "LF");
    // The runner takes over the debt of the man he replaces: if he scores, the run goes to the
    // pitcher who gave up the double.
    EXPECT_EQ(box.responsiblePitcherByRunner[reserve->id], away.starter->id);
    EXPECT_EQ(box.lineupPositions.Of(reserve->id), "PR");
    // Slots count from one here, while lineup indexes count from zero, so index 5 is slot 6.
    EXPECT_EQ(box.lineupPositions.SlotOf(reserve->id), 6) << "he bats in the left fielder's slot";
    EXPECT_TRUE(hosts.bench.empty());
    // Settling gives the runner the fielding place of the man he replaced, and the box adds it to
    // what he did before instead of overwriting it.
    Store::SettleTheField(box, hosts);
    EXPECT_EQ(box.lineupPositions.Of(reserve->id), "PR-LF");

    // A glove comes in only at a place that he can field, and never for the designated hitter.
    Batter(1)->stats.defense = 40;
    // The designated hitter has the worst glove of all, so a search that forgot to leave him out
    // would pick him first.
    Batter(8)->stats.defense = 10;
    // He fields far better than Batter(1), but first base is not among his places, so he stays on
    // the bench even with the hosts ahead.
    const PlayerRef shortstop = Sign(kHome, "SS", 82);
    hosts.bench = {shortstop};
    box.homeScore = 1;
    Store::MaybeApplyDefensiveSubstitutions(*half);
    EXPECT_EQ(hosts.lineup[1], Batter(1));
    // The same glove again, except that he lists first base. That makes the score the only thing
    // that differs between the next two calls.
    const PlayerRef glove = Sign(kHome, "SS", 82);
    glove->alt_positions = {"1B"};
    hosts.bench = {glove};
    box.homeScore = 0;
    Store::MaybeApplyDefensiveSubstitutions(*half);
    EXPECT_EQ(hosts.lineup[1], Batter(1)) << "only a side that leads";
    box.homeScore = 1;
    Store::MaybeApplyDefensiveSubstitutions(*half);
    EXPECT_EQ(hosts.lineup[1]->id, glove->id);
    EXPECT_EQ(hosts.lineup[1]->position, "1B");
    EXPECT_EQ(hosts.lineup[8], Batter(8));
    EXPECT_EQ(box.lineupPositions.Of(glove->id), "1B");
}

TEST_F(HalfInningTest, NobodyRunsForTheCatcherUnlessSomebodyCanCatchAfterHim) {
    // One row of the table below. The catcher bats in slot 0, the first baseman in slot 1 and the
    // designated hitter in slot 8.
    struct Case {
        const char* name;
        bool benchCatcher;
        std::vector<int> canCatch;  ///< The slots of those of the nine who list C besides.
        const char* benchGlove;     ///< The place of the one other bench player, if any.
        bool runs;                  ///< Whether the runner goes in for the catcher.
        const char* catcherPlaces;  ///< Where the box has the one who catches the next half.
        bool gloveComesIn;  ///< For the runner, at the place of the one who went behind the plate.
    };
    // The runner may go in only if all nine places can still be filled afterwards. In the third
    // row the first baseman moves behind the plate and the bench glove takes first base; in the
    // fourth nobody could take first, so the catcher stays on. In the fifth two men could catch,
    // but the bench covers only first base, so the first baseman is the one to move.
    for (const Case& test : {
             Case{"a catcher on the bench", true, {}, "", true, "C", false},
             Case{"the designated hitter can catch", false, {8}, "1B", false, "C", false},
             Case{"the first baseman can catch and one sits", false, {1}, "1B", true, "1B-C", true},
             Case{"the first baseman can catch, nobody sits", false, {1}, "", false, "C", false},
             Case{"two can catch, the bench relieves one", false, {2, 1}, "1B", true, "1B-C", true},
             Case{"nobody else can catch", false, {}, "1B", false, "C", false},
         }) {
        SCOPED_TRACE(test.name);
        Restart();
        box.lineupPositions.NoteLineup(hosts.lineup);
        // The batters outlive Restart, so the second places given by the row before must be
        // cleared first.
        for (const PlayerRef& batter : home.batters) batter->alt_positions.clear();
        for (const int slot : test.canCatch) Batter(slot)->alt_positions = {"C"};
        const PlayerRef runner = Sign(kHome, "LF", 75);
        runner->stats.speed = 90;
        const PlayerRef catcher = Sign(kHome, "C", 60);
        // A second-team player is left off the bench, which is how a row goes without a catcher
        // while the record still exists for the checks below.
        if (!test.benchCatcher) catcher->roster_level = "second";
        const PlayerRef glove = Sign(kHome, *test.benchGlove ? test.benchGlove : "LF", 40);
        // Slow enough that he is not taken for the pinch-runner himself.
        glove->stats.speed = 10;
        if (!*test.benchGlove) glove->roster_level = "second";
        // Built after the roster levels are set, since those decide who is on it.
        hosts.bench = Store::GameBench(kHome, hosts.lineup);
        // Batter(0), the catcher, reaches first and becomes the man to run for.
        Play(Single);
        Store::MaybeUsePinchRunner(*half, *Batter(0));
        ASSERT_EQ(hosts.lineup[0]->id, test.runs ? runner->id : Batter(0)->id);

        // The swaps happen here: until the side takes the field, the runner merely holds the
        // catcher's spot in the lineup.
        Store::SettleTheField(box, hosts);
        const PlayerRef behindThePlate = Store::CatcherForLineup(hosts.lineup);
        EXPECT_EQ(behindThePlate->position, "C");
        EXPECT_TRUE(FieldingRules::CanPlay(*behindThePlate, "C"));
        // Each place must be held exactly once, which catches both a gap and two men at one place.
        for (const std::string_view place : Positions::kLineup)
            EXPECT_EQ(
                CountIf(hosts.lineup, [&](const PlayerRef& p) { return p->position == place; }), 1)
                << place;
        EXPECT_EQ(hosts.lineup[8], Batter(8)) << "the designated hitter stays where he is";
        EXPECT_EQ(box.lineupPositions.Of(behindThePlate->id), test.catcherPlaces);
        if (test.benchCatcher) EXPECT_EQ(behindThePlate->id, catcher->id);
        if (test.runs) {
            EXPECT_FALSE(ContainsPlayer(hosts.lineup, runner->id)) << "he cannot play any place";
            EXPECT_EQ(box.lineupPositions.Of(runner->id), "PR");
        }
        // For a man who has not come in, the box has no place and answers with an empty string.
        EXPECT_EQ(box.lineupPositions.Of(glove->id), test.gloveComesIn ? test.benchGlove : "");

        // The next half goes by with the hosts in the field as they were settled.
        const RefList<PlayerData> fielders = hosts.lineup;
        GameSide batters{.teamId = kAway,
                         .lineup = away.batters,
                         .mound = Store::NewPitcherRuntime(home.starter, true)};
        // The same box goes on into the tenth with the sides turned round, and the settled catcher
        // is handed over explicitly.
        HalfInning next{.box = box,
                        .batting = batters,
                        .fielding = hosts,
                        .inning = 10,
                        .catcher = behindThePlate};
        Store::SimulateHalfInning(next);
        EXPECT_EQ(hosts.lineup, fielders);
        // No passed ball at all is fine; if there are some, they must be charged to the man who
        // was settled there.
        for (const auto& [catcherId, passedBalls] : box.passedBallsByCatcher)
            EXPECT_EQ(catcherId, behindThePlate->id);
        // The three signed for this row stay with the club, so they are sent down to keep them off
        // the next row's bench.
        runner->roster_level = catcher->roster_level = glove->roster_level = "second";
    }
}

TEST_F(HalfInningTest, TheBenchIsTheFirstTeamWhoCanPlayAndNobodyComesBack) {
    // Each of them would be the best bat and the fastest runner, and none may come in.
    const PlayerRef second = Sign(kHome, "LF", 95);
    second->roster_level = "second";
    const PlayerRef prospect = Sign(kHome, "LF", 95);
    prospect->roster_level = "prospect";
    const PlayerRef hurt = Sign(kHome, "LF", 95);
    Injure(*hurt, 10);
    const PlayerRef held = Sign(kHome, "LF", 95);
    Store::LockPlayerForTransferToday(held->id);
    const PlayerRef reserve = Sign(kHome, "LF", 80);
    // The best rating of them all, yet he must not be offered as a bat, a runner or a hitter,
    // because he is a pitcher.
    const PlayerRef pitcher = Sign(kHome, "RP", 99);
    // Taken after everybody was signed, hurt, locked or sent down, because the bench is filtered
    // when it is built.
    hosts.bench = Store::GameBench(kHome, hosts.lineup);
    EXPECT_EQ(hosts.bench.BestBat(), reserve);
    EXPECT_EQ(hosts.bench.Fastest(), reserve);
    EXPECT_EQ(hosts.bench.BestGlove("DH"), reserve);

    // He pinch-runs for the left fielder, and then he is hurt: with nobody left on the bench he
    // plays on, and the man he replaced does not come back.
    hosts.batterIndex = 5;
    Play(Single);
    Store::MaybeUsePinchRunner(*half, *Batter(5));
    ASSERT_EQ(hosts.lineup[5]->id, reserve->id);
    EXPECT_TRUE(hosts.bench.empty());
    const PlayerRef runner = hosts.lineup[5];
    // An injury is rare on a single roll, so the step is repeated until one strikes him. The limit
    // keeps the test from running forever, and the assertion after the loop tells if it was
    // reached.
    for (int roll = 0; roll < 200'000 && !Store::GetActiveInjury(reserve->id); ++roll)
        Store::MaybeHandleBackgroundInjuries(*half, runner);
    ASSERT_TRUE(Store::GetActiveInjury(reserve->id));
    // The same record must still be in the slot: with an empty bench, the hurt man is not
    // replaced.
    EXPECT_EQ(hosts.lineup[5], runner);
    EXPECT_FALSE(ContainsPlayer(hosts.lineup, Batter(5)->id));
    for (const PlayerRef& outsider : {second, prospect, hurt, held, pitcher})
        EXPECT_FALSE(Contains(box.appearedBatters, outsider->id));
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
    // Each removal takes out the man who gave the last answer, so an answer that was remembered
    // and not renewed would show.
    bench.Remove(strong);
    EXPECT_EQ(bench.BestBat(), twin);
    // Removes everyone the condition holds for, here the twin, and leaves the weak batter.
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
    // The condition handed to the bench decides who may be sent in; the hurt man is in the list
    // but fails it with a condition of 0.
    Bench bench({hurt, second, shortstop, outfielder},
                [](const PlayerData& player) { return player.condition > 0; });
    // Ties go to the man listed first. Two bats are equal at 70, so the second baseman wins; two
    // runners are equal at 80, so the shortstop does.
    EXPECT_EQ(bench.BestBat(), second);
    EXPECT_EQ(bench.Fastest(), shortstop);
    // Added after the bench was built, so the bench must read the places from the player's own
    // record when asked. He now lists short too, but the true shortstop still goes first until he
    // is removed.
    second->alt_positions = {"SS"};
    // A glove for a place that he can field, by his own position first: the designated hitter's
    // is everybody's, and nobody fields first base.
    for (const auto& [position, glove] : {std::pair("SS", shortstop),
                                          {"2B", second},
                                          {"CF", outfielder},
                                          {"DH", outfielder},
                                          {"1B", PlayerRef()}})
        EXPECT_EQ(bench.BestGlove(position), glove) << position;
    bench.Remove(shortstop);
    EXPECT_EQ(bench.Fastest(), outfielder);
    EXPECT_EQ(bench.BestGlove("SS"), second);
    // Only the hurt man is left in the list, and the bench must still call itself empty: it counts
    // those who can play.
    bench.RemoveIf([&](const PlayerRef& player) { return player != hurt; });
    EXPECT_TRUE(bench.empty());
    EXPECT_EQ(bench.BestBat(), nullptr);
}

TEST_F(HalfInningTest, HurtBatterLeavesButHurtPitcherWithoutReliefStays) {
    const PlayerRef reserve = Sign(kHome, "C");
    hosts.bench = Store::GameBench(kHome, hosts.lineup);
    // Puts a copy of the first batter into the lineup, so the game's record and the roster's
    // record are two objects and the last check can tell them apart.
    const PlayerRef copy = hosts.lineup[0] = MakeRef(*Batter(0));
    half->bases.first = copy;
    visitors.mound.outs = visitors.mound.targetOuts;
    // Rolls until there are two injuries, which should be the batter and the pitcher. The limit
    // only guards against an endless loop.
    for (int roll = 0; roll < 200'000 && Store::State().injuries.size() < 2; ++roll)
        Store::MaybeHandleBackgroundInjuries(*half, copy);
    ASSERT_TRUE(Store::GetActiveInjury(away.starter->id));
    // Restart gave the visitors no relievers, so nobody can take over and the hurt starter pitches
    // on.
    EXPECT_EQ(half->Pitcher(), away.starter);
    EXPECT_EQ(hosts.lineup[0]->id, reserve->id);
    // He was on first when he was hurt, so his substitute must take the base as well as the lineup
    // slot.
    EXPECT_EQ(half->bases.first, hosts.lineup[0]);
    EXPECT_LE(Batter(0)->condition, 20) << "on the roster's record, not only the copy";
}

}  // namespace
