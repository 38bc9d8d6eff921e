/*
 * Asks the in-game decision functions for their answers directly, with no game played: when to
 * change pitchers, bunt or steal, how a play is ruled, who comes out of the bullpen and how long
 * an outing is planned. Tests start from the two squads that the fixture signs, and many change
 * coaches, ratings or health before asking. Steals are drawn at random, so they are counted over
 * many asks.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/lists.h"
#include "core/ref.h"
#include "data/records/player_data.h"
#include "data/records/roster_levels.h"
#include "data/records/staff_roles.h"
#include "engine/game/bullpen.h"
#include "engine/game/pitching_changes.h"
#include "engine/rules/special_rules.h"
#include "engine/rules/steal_success.h"
#include "season/competition/player_records.h"
#include "season/health/availability.h"
#include "tests/engine/support/game_fixture.h"

namespace {

namespace Manager = GameManagementAIService;
namespace Rules = BaseballSpecialRules;
namespace Store = SeasonSimulationStore;

using ManagerTest = TwoClubsTest;

TEST_F(ManagerTest, ChangesPitchers) {
    struct Case {
        const char* why;
        bool starter;
        Manager::Outing outing;
        int inningOuts;
        int inning;
        bool change;
    };
    // An outing reads as outs recorded, outs planned, runs allowed and pitches thrown.
    // Neighbouring rows isolate a rule: with one out in the sixth, 102 pitches leave the starter
    // in and 108 take him out, while the same 102 between innings already end his day.
    const Case cases[] = {
        {"cruising", true, {12, 18, 1, 60}, 0, 5, false},
        {"soft limit near his target", true, {15, 18, 2, 102}, 0, 6, true},
        {"soft limit waits for the inning's end", true, {16, 18, 2, 102}, 1, 6, false},
        {"hard limit does not", true, {16, 18, 2, 108}, 1, 6, true},
        {"four runs early", true, {6, 18, 4, 50}, 0, 3, false},
        {"four runs off a reliever", false, {0, 3, 4, 15}, 1, 7, true},
        {"six runs", true, {1, 18, 6, 40}, 1, 1, true},
        {"on target and untroubled", true, {18, 18, 0, 80}, 0, 7, false},
        {"an inning over target", true, {21, 18, 0, 80}, 0, 8, true},
        {"no complete game under a normal hook", true, {24, 24, 0, 85}, 0, 9, true},
    };
    const Manager::Dugout dugout{.pitchingAbility = 82};
    for (const Case& c : cases) {
        const PlayerRef& pitcher = c.starter ? home.starter : home.relievers[0];
        EXPECT_EQ(
            Manager::ShouldChangePitcher(dugout, pitcher, c.outing, c.inningOuts, c.inning, 1),
            c.change)
            << c.why;
    }
    // The outing is that of the table's last row, 24 outs on 85 pitches going into the ninth, so
    // the late hook alone turns the answer from change to stay.
    const Manager::Dugout patient{.tactics = {.pitcherHook = PitcherHookMentality::Late},
                                  .pitchingAbility = 82};
    EXPECT_FALSE(Manager::ShouldChangePitcher(patient, home.starter, {24, 24, 0, 85}, 0, 9, 1));
    EXPECT_EQ(Manager::BuildDirectGameRecommendation(kHome, home.relievers[0], nullptr, 7, 1, 0)
                  .confidence,
              72);
}

TEST_F(ManagerTest, BuntsLateInCloseGames) {
    Hire(kHome, StaffRoles::kHeadCoach, 40);
    Hire(kHome, StaffRoles::kBullpenCoach, 55);
    const Manager::Dugout dugout = Manager::ReadDugout(kHome);
    // The bullpen coach's 55 is taken whole; an average with the head coach's 40 would give 47.5.
    EXPECT_EQ(dugout.smallBallAbility, 55);
    const PlayerRef batter = Sign(kHome, "LF", 55);
    const PlayerRef& runner = home.batters[0];
    EXPECT_TRUE(Manager::ShouldAttemptBunt(dugout, batter, runner, nullptr, nullptr, 7, 0, 0));
    EXPECT_FALSE(Manager::ShouldAttemptBunt(dugout, batter, runner, nullptr, nullptr, 8, 0, -3));
    EXPECT_FALSE(Manager::ShouldAttemptBunt(dugout, batter, runner, nullptr, runner, 7, 0, 0));
}

TEST_F(ManagerTest, OfCoachesSuitedAlikeTheAblestIsHeard) {
    // Neither's scouting counts towards any call, but it counts towards a scout's ability.
    Hire(kHome, StaffRoles::kScout, 60);
    Hire(kHome, StaffRoles::kScout, 60)->scouting = 90;
    const Manager::Dugout dugout = Manager::ReadDugout(kHome);
    EXPECT_EQ(dugout.pitchingAbility, 70);
    EXPECT_EQ(dugout.runningAbility, 70);
    EXPECT_EQ(dugout.smallBallAbility, 70);
}

TEST_F(ManagerTest, StealsOnlyWithOutsToSpare) {
    const PlayerRef sprinter = Sign(kHome, "CF", 99);
    const auto attempts = [&](int outs, int fromBase) {
        int count = 0;
        for (int i = 0; i < 2000; ++i)
            count +=
                Manager::ShouldAttemptSteal({}, sprinter, nullptr, 55.0f, 3, outs, 0, fromBase);
        return count;
    };
    // 540 in 2000 is a chance of 27%, with a standard deviation near 20, so the margin of 70
    // leaves room for about 3.5 of them. The zeros below are exact because there the steal is
    // ruled out, not merely unlikely.
    EXPECT_NEAR(attempts(0, 0), 540, 70);
    EXPECT_NEAR(attempts(1, 1), 81, 30);
    EXPECT_EQ(attempts(0, 1), 0);
    EXPECT_EQ(attempts(2, 0), 0);

    sprinter->stats.speed = 65;
    sprinter->stats.judgement = 60;
    EXPECT_FLOAT_EQ(StealSuccessModel::SuccessChance(sprinter, nullptr, 55.0f, 0), 0.7f);
    EXPECT_FLOAT_EQ(StealSuccessModel::SuccessChance(sprinter, nullptr, 55.0f, 1), 0.62f);
    EXPECT_FLOAT_EQ(StealSuccessModel::SuccessChance(sprinter, nullptr, 55.0f, 2), 0.4f);
}

TEST_F(ManagerTest, Rulings) {
    EXPECT_TRUE(Rules::IsInfieldFly(true, false, 36.0f, 1, true, true));
    EXPECT_FALSE(Rules::IsInfieldFly(true, false, 30.0f, 1, true, false));
    EXPECT_TRUE(Rules::ShouldCreditRbi(false, false, false, true, 1));
    EXPECT_FALSE(Rules::ShouldCreditRbi(false, false, false, true, 2));
    // Four runs up with the bases full, the batter is the tying run. With one man on, even the man
    // on deck would bring in just the third run.
    EXPECT_TRUE(Store::IsSaveSituationAtEntry(4, 3));
    EXPECT_FALSE(Store::IsSaveSituationAtEntry(4, 1));
}

TEST_F(ManagerTest, KeepsTheCloserForTheSave) {
    // Neither of these two may appear in the bullpen: one is on the second team, the other locked
    // for today. The exact match below also fixes the order, which is what makes the last man the
    // closer.
    Sign(kHome, "RP")->roster_level = RosterLevels::kSecondTeam;
    Store::LockPlayerForTransferToday(Sign(kHome, "RP")->id);
    const RefList<PlayerData> bullpen = Store::BullpenForGame(kHome, home.starter);
    ASSERT_EQ(bullpen, home.relievers);
    const PlayerRef& closer = bullpen.back();
    // A game's relievers are read when first weighed, and chosen alike each time after.
    const auto forGame = [&] {
        return Map(bullpen, [](const PlayerRef& pitcher) { return Store::Reliever{pitcher}; });
    };
    std::vector<Store::Reliever> relievers = forGame();
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(Store::ChooseReliever(bullpen, 9, 2), closer);
        EXPECT_EQ(Store::ChooseReliever(relievers, 9, 2), closer);
        EXPECT_NE(Store::ChooseReliever(bullpen, 9, 5), closer);
        EXPECT_EQ(Store::ChooseReliever(relievers, 9, 5), Store::ChooseReliever(bullpen, 9, 5));
    }

    // The loop wears down the closer too, so his 0.2 must be set after it. The list is then built
    // anew, since the old one may hold health read earlier. A level third inning keeps the choice
    // from resting on a save.
    for (const PlayerRef& pitcher : bullpen)
        Store::GetPlayerRecord(pitcher->id)->pitcherHealth = 0.1f;
    Store::GetPlayerRecord(closer->id)->pitcherHealth = 0.2f;
    relievers = forGame();
    EXPECT_EQ(Store::ChooseReliever(bullpen, 3, 0), closer)
        << "the least worn when nobody is rested";
    EXPECT_EQ(Store::ChooseReliever(relievers, 3, 0), closer);
}

TEST_F(ManagerTest, PlansAnOutingByStamina) {
    // The figures fit 18 outs at stamina 55 and one more for ten points, halves rounded up: 30
    // gives 15.5 and so 16, 100 gives 22.5 and so 23.
    for (const auto& [stamina, outs] : {std::pair(30, 16), {55, 18}, {100, 23}}) {
        home.starter->stats.stamina = stamina;
        EXPECT_EQ(Store::NewPitcherRuntime(home.starter, true).targetOuts, outs);
    }
    EXPECT_EQ(Store::EstimatePitchCount(18, {.strikeouts = 5, .walks = 2, .hitsAllowed = 6}), 114);
}

}  // namespace
