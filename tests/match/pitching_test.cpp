/*
 * Checks who may pitch, when a pitcher should come out, how warm his reliever is and who replaces
 * an injured man. Some tests use PitchingStaff or BullpenWarmup alone; the others let SetUpPlay
 * build a game from the fixture's home and away clubs and then call the substitution functions on
 * it. What a test changes about a player or a roster before SetUpPlay decides what the new game
 * contains.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/lists.h"
#include "data/records/roster_levels.h"
#include "match/live/substitutions.h"
#include "season/health/availability.h"
#include "tests/match/support/match_fixture.h"

namespace {

using PitchingTest = PlayTest;

// One reliever is sent to the second team and one is locked for the day, each of which is enough
// to keep him out, so the third is left alone.
TEST_F(PitchingTest, BullpenHoldsOnlyFirstTeamRelieversWhoMayPlayToday) {
    home.relievers[0]->roster_level = RosterLevels::kSecondTeam;
    SeasonSimulationStore::LockPlayerForTransferToday(home.relievers[1]->id);
    EXPECT_EQ(SetUpPlay(0, {}).home.pitching.Bullpen(), RefList<PlayerData>{home.relievers[2]});
}

// Current() can be used even when there is nobody to load: it gives a man whose negative id sets
// him apart.
TEST_F(PitchingTest, ClubWithoutPitchersGetsAStandIn) {
    const PitchingStaff staff = LoadPitchingStaff(3, {});
    EXPECT_LT(staff.Current()->id, 0);
    EXPECT_TRUE(staff.Bullpen().empty());
}

TEST_F(PitchingTest, PitcherIsSpentAtHisLimitOrWhenHitHard) {
    using enum PitcherHookMentality;
    // Each case names the exact pitch at which relief is due: for the first, 87 pitches are not
    // enough and 88 are. On a late hook the starter's limit drops from 78 to 68 when a sixth run
    // scores.
    struct Case {
        bool starter;
        PitcherHookMentality hook;
        int runs, pitches;
    };
    home.starter->stats.stamina = 100;
    home.relievers[0]->stats.stamina = 100;
    // His energy runs out a little before the usual limit of 102.
    for (const Case& test :
         {Case{true, Quick, 0, 88}, Case{true, Normal, 0, 98}, Case{true, Late, 6, 68},
          Case{true, Late, 5, 78}, Case{false, Quick, 0, 30}, Case{false, Late, 3, 18}}) {
        PitchingStaff staff(home.starter, home.relievers);
        // The reliever comes in before the runs and pitches are set, so that they count for his
        // outing and not the starter's.
        if (!test.starter) staff.BringIn(home.relievers[0], 1.0f);
        staff.outing.runsAllowed = test.runs;
        staff.outing.pitches = test.pitches - 1;
        EXPECT_FALSE(staff.NeedsRelief(test.hook)) << test.pitches;
        ++staff.outing.pitches;
        EXPECT_TRUE(staff.NeedsRelief(test.hook)) << test.pitches;
    }
}

TEST_F(PitchingTest, UserIsAdvisedEveryTwelvePitchesWhileTheComputerActs) {
    MoundOuting& outing = SetUpPlay(0, {}).home.pitching.outing;
    // Advice given at 110 is not repeated at 121 and returns at 122, twelve pitches later. Taking
    // the pending advice out each time keeps an old one from passing as new.
    for (const auto& [pitches, advised] : {std::pair(110, true), {121, false}, {122, true}}) {
        outing.pitches = pitches;
        CheckPitcherChange(*game);
        EXPECT_EQ(!std::exchange(game->advice.pending, {}).empty(), advised) << pitches;
        EXPECT_EQ(game->Pitcher(), home.starter);
    }

    game->userTeamId = kAway;
    // With the user moved to the other club, the same call changes the pitcher at once. A lead of
    // three with the bases empty lists the new man for a save, but not as one facing the tying
    // run.
    game->board.homeScore = 3;
    CheckPitcherChange(*game);
    EXPECT_TRUE(Contains(home.relievers, game->Pitcher()));
    EXPECT_FALSE(Contains(game->home.pitching.Bullpen(), game->Pitcher()));
    EXPECT_EQ(game->field.defense[FieldPosition::Pitcher].player, game->Pitcher());
    EXPECT_EQ(game->box.saveSituationPitchers, std::vector{game->Pitcher()->id});
    EXPECT_TRUE(game->box.tyingRunSaveSituationPitchers.empty());
}

TEST_F(PitchingTest, RelieverIsColdForAsLongAsHeFellShortOfWarm) {
    // Nine pitches in the bullpen make him fully warm; with eight he still has three cold pitches
    // to throw.
    for (const auto& [warmUpPitches, coldPitches] : {std::pair(0, 14), {5, 6}, {8, 3}, {9, 0}}) {
        const PlayerRef reliever = home.relievers[1];
        BullpenWarmup& warmup = SetUpPlay(0, {}).warmup;
        warmup.StartBullpenWarmup(reliever);
        for (int pitch = 0; pitch < warmUpPitches; ++pitch) warmup.AdvanceBullpenWarmup();
        ApplyManualPitcherChange(*game, reliever);
        EXPECT_EQ(game->home.pitching.outing.coldPitchesLeft, coldPitches);
        EXPECT_EQ(game->field.batter->responsiblePitcherId, reliever->id);
        EXPECT_TRUE(warmup.WarmingPitchers().empty());
    }
}

// Two can warm up at once. The third pushes out the first before any pitch is thrown, so the first
// stays at 0.08 while the one pitch lifts the third to 0.185.
TEST_F(PitchingTest, ThirdRelieverTakesTheFirstOnesPlaceInTheBullpen) {
    BullpenWarmup warmup;
    for (const PlayerRef& reliever : home.relievers) {
        warmup.StartBullpenWarmup(reliever);
    }
    warmup.AdvanceBullpenWarmup();
    EXPECT_FLOAT_EQ(warmup.BullpenReadiness(home.relievers[0]), 0.08f);
    EXPECT_FLOAT_EQ(warmup.BullpenReadiness(home.relievers[2]), 0.185f);
}

TEST_F(PitchingTest, InjuredPlayersAreRegisteredAndReplaced) {
    SetUpPlay(0, {Base::kSecond});
    const PlayerRef runner = game->field.bases.PlayerOn(Base::kSecond);
    // Signed with 40 against the other man's 60, so that he can only be chosen for playing the
    // hurt runner's position.
    const PlayerRef samePosition = Sign(kAway, runner->position, 40);
    Append(game->away.players,
           std::array{Sign(kAway, Positions::kDesignatedHitter, 60), samePosition});
    for (int roll = 0;
         roll < 200'000 && (game->Pitcher() == home.starter || Contains(game->away.lineup, runner));
         ++roll) {
        HandleLiveInjuries(*game, runner);
        // Once a substitute is boxed the roster is emptied, so further rolls find nobody else to
        // bring in.
        if (!game->box.substituteBatters.empty()) game->away.players.clear();
    }
    EXPECT_EQ(game->field.bases.PlayerOn(Base::kSecond), samePosition);
    EXPECT_TRUE(SeasonSimulationStore::GetActiveInjury(runner->id));
    EXPECT_TRUE(SeasonSimulationStore::GetActiveInjury(home.starter->id));
}

TEST_F(PitchingTest, StandInForAHurtPinchHitterIsBoxedAtThePlaceHeTakesNotAsOneWhoBatted) {
    SetUpPlay(0, {});
    game->userTeamId = kAway;
    const PlayerRef starter = game->field.batter->player;
    // Copied into a string, since the lineup it is read from changes below.
    const std::string place(game->away.PlaceOf(starter));
    const PlayerRef pinchHitter = Sign(kAway, Positions::kDesignatedHitter, 60);
    const PlayerRef standIn = Sign(kAway, place, 40);
    Append(game->away.players, std::array{pinchHitter, standIn});
    SubstituteBatter(*game, {starter, pinchHitter});
    // Held by reference, so the checks below see the places as the later substitutions leave them.
    const LineupPositions& places = game->box.lineupPositions;
    ASSERT_EQ(places.Of(pinchHitter->id), Positions::kPinchHitter);

    for (int roll = 0; roll < 200'000 && Contains(game->away.lineup, pinchHitter); ++roll)
        HandleLiveInjuries(*game, pinchHitter);
    ASSERT_TRUE(Contains(game->away.lineup, standIn));
    EXPECT_EQ(places.Of(standIn->id), place) << "he never batted";
    EXPECT_EQ(places.Of(pinchHitter->id), Positions::kPinchHitter);

    // His club takes the field with him where the hurt man would have stood.
    game->board.top = false;
    SettleFieldingClub(*game);
    EXPECT_EQ(game->away.PlaceOf(standIn), place);
    EXPECT_EQ(places.Of(standIn->id), place);
}

}  // namespace
