/*
 * Checks the rules for a club's staff: the daily training decision, the choice of a training
 * focus, the duties left to the coaches, and the manager's career. Tests that need a club hire
 * staff and sign players into a bare league, while the focus tests work on loose PlayerData and
 * need no league. A training decision is made from the player, his training record, a focus from
 * the table, an injury if there is one, and the club's staff. Duties and the career are kept
 * outside the test, and the fixture resets them between tests.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "data/records/staff_roles.h"
#include "data/team_tactics.h"
#include "season/staff/coach_duties.h"
#include "season/staff/manager_profile.h"
#include "season/staff/training_decisions.h"
#include "season/staff/training_focus.h"
#include "season/staff/training_state.h"
#include "tests/season/support/bare_season.h"
#include "tests/season/support/season_fixture.h"

namespace {

using StaffTest = BareSeasonTest;

TEST_F(StaffTest, TheDaysLoadFollowsConditionFatigueAndPromise) {
    Hire(1, StaffRoles::kHeadCoach, 70);
    const StaffRef specialist = Hire(1, StaffRoles::kMainBattingCoach, 72);
    // The staff is gathered once, after both hires, and serves every case below.
    const TrainingStaff staff = CoachAIService::TrainingStaffOf(1);
    const PlayerRef player = Sign(1, "LF");

    // Rest comes from a low condition (38) or a high fatigue (86), two days each, and the
    // 40-year-old with both gets four. At 27 with condition 76, fatigue 42 still allows 1.25 and
    // 43 drops it to 1.0, which marks the edge. In the last case condition 0 is not taken for
    // exhaustion: it gives a normal load and no rest.
    const struct {
        int age, condition;
        float fatigue, intensity;
        int restDays;
    } cases[] = {{27, 38, 0, 0.0f, 2},   {27, 90, 86, 0.0f, 2},  {40, 20, 90, 0.0f, 4},
                 {27, 55, 0, 0.5f, 0},   {20, 69, 0, 1.0f, 0},   {20, 82, 32, 1.5f, 0},
                 {24, 70, 52, 1.25f, 0}, {27, 76, 42, 1.25f, 0}, {27, 76, 43, 1.0f, 0},
                 {27, 0, 0, 1.0f, 0}};
    // The decision's focus is a view into its record, which is kept alive beside it.
    PlayerTrainingRecord power = {.focusStat = "power"};
    for (const auto [age, condition, fatigue, intensity, restDays] : cases) {
        // The same player and record are changed for each case, so every field that a case depends
        // on has to be set here.
        player->age = age;
        player->condition = condition;
        power.fatigue = fatigue;
        const TrainingDecision day = CoachAIService::EvaluateTraining(
            *player, power, CoachAIService::TrainingFocusFor(power.focusStat), nullptr, staff);
        EXPECT_EQ(day.intensity, intensity) << age << " " << condition << " " << fatigue;
        EXPECT_EQ(day.restDays, restDays) << condition;
        // The batting coach stays in charge of power on rest days too.
        EXPECT_EQ(day.assignedCoachId, specialist->id);
    }

    // The record needs a name of its own because the decision's focus points into it.
    const PlayerTrainingRecord speed = {.focusStat = "speed"};
    const TrainingDecision injured = CoachAIService::EvaluateTraining(
        *player, speed, CoachAIService::TrainingFocusFor(speed.focusStat), Injure(*player, 40),
        staff);
    // The reason begins with the injury name that Injure stores.
    EXPECT_EQ(injured.Reason(), "발목 염좌 회복 우선");
    // The injury lasts 40 days, but one decision orders no more than 30 days of rest. The head
    // coach takes over from the specialist.
    EXPECT_EQ(injured.restDays, 30);
    EXPECT_EQ(injured.assignedCoachId, staff.headCoach->id);
}

TEST_F(StaffTest, OnlyAGoodAnalystMovesAPlayerToHisWeakestAttribute) {
    const PlayerRef pitcher = Sign(1, "SP", 70);
    // Stamina and control are equally weak, so the expected "control" also shows how a tie is
    // settled.
    pitcher->stats.stamina = pitcher->stats.control = 62;
    const PlayerTrainingRecord record = {.focusStat = "stuff", .daysOnFocus = 5};
    // The staff is gathered anew on each call, so somebody hired between two calls counts in the
    // second.
    const auto focus = [&] {
        return CoachAIService::EvaluateTraining(*pitcher, record,
                                                CoachAIService::TrainingFocusFor(record.focusStat),
                                                nullptr, CoachAIService::TrainingStaffOf(1))
            .focusStat;
    };

    // An ability of 67 is not enough and the player keeps his focus. The analyst hired next has 68
    // and moves him.
    Hire(1, StaffRoles::kPitchAnalyst, 67);
    EXPECT_EQ(focus(), "stuff");
    Hire(1, StaffRoles::kStrategyAnalyst, 68);
    EXPECT_EQ(focus(), "control");
}

TEST(TrainingFocusTest, OnlyAKeyOfTheTableFindsItsFocus) {
    for (const TrainingFocus& focus : CoachAIService::kTrainingFocuses) {
        // Comparing addresses shows that the result is the table's own entry and not a copy.
        EXPECT_EQ(&CoachAIService::TrainingFocusFor(focus.key), &focus) << focus.key;
    }
    // The first two share both ends with a key of the table.
    for (const std::string_view stranger : {"cat", "gt", "", "Focus", "power ", "x", "체력"}) {
        // An unknown key yields the fallback entry, so callers have no null to handle, but they
        // cannot tell a miss from a real request for that focus. Case and trailing spaces count.
        EXPECT_EQ(CoachAIService::TrainingFocusFor(stranger).key, CoachAIService::kFallbackFocus)
            << stranger;
    }
}

TEST(TrainingFocusTest, TheWeakestAttributeOfHisKindIsPickedAndEqualsGoByName) {
    PlayerData pitcher;
    pitcher.position = "SP";
    pitcher.stats.stuff = pitcher.stats.control = pitcher.stats.breaking = 40;
    pitcher.stats.stamina = pitcher.stats.focus = pitcher.stats.gameManagement = 40;
    // Contact is by far the lowest figure, but it is a batting attribute and must not be
    // considered for a pitcher.
    pitcher.stats.contact = 10;
    // With all six at 40 the name decides, and "breaking" comes first. One point less for stuff is
    // enough to override that.
    EXPECT_EQ(CoachAIService::PickTrainingFocus(pitcher), "breaking");
    pitcher.stats.stuff = 39;
    EXPECT_EQ(CoachAIService::PickTrainingFocus(pitcher), "stuff");

    PlayerData batter;
    batter.position = "3B";
    // The batter takes over the pitching figures of 39 and 40, which lie below his own 50s and
    // must be ignored in the same way.
    batter.stats = pitcher.stats;
    batter.stats.contact = batter.stats.power = batter.stats.eye = batter.stats.defense = 50;
    batter.stats.throwing = batter.stats.speed = batter.stats.agility = 50;
    EXPECT_EQ(CoachAIService::PickTrainingFocus(batter), "agility");
}

/// The coaches and a new record both pick that focus for the player at each of those positions.
void ExpectFocusAt(PlayerData player,
                   std::initializer_list<std::pair<const char*, const char*>> focusByPosition) {
    // The player is a copy, so trying out positions leaves the caller's data unchanged.
    for (const auto& [position, focus] : focusByPosition) {
        player.position = position;
        EXPECT_EQ(CoachAIService::PickTrainingFocus(player), focus) << position;
        EXPECT_EQ(SeasonSimulationStore::PickTrainingFocus(player), focus) << position;
    }
}

TEST(TrainingFocusTest, ARelieverIsNeverMadeToTrainForLength) {
    PlayerData pitcher;
    pitcher.stats.stuff = pitcher.stats.breaking = 60;
    pitcher.stats.focus = pitcher.stats.gameManagement = 60;
    pitcher.stats.control = 55;
    // Stamina is the lowest figure for all three positions. A starter trains it, while the two
    // relief positions pass over it to control, the next lowest at 55.
    pitcher.stats.stamina = 40;
    ExpectFocusAt(pitcher, {{"SP", "stamina"}, {"RP", "control"}, {"CP", "control"}});
}

TEST(TrainingFocusTest, ADesignatedHitterOrAFirstBasemanTrainsOnlyHisBat) {
    PlayerData batter;
    batter.stats.contact = batter.stats.power = batter.stats.eye = 70;
    batter.stats.defense = batter.stats.throwing = batter.stats.agility = 60;
    // Speed is the lowest of all and is what a third baseman gets. At DH and first base only
    // contact, power and eye compete, and power is lowest there at 65.
    batter.stats.speed = 40;
    batter.stats.power = 65;
    ExpectFocusAt(batter, {{"DH", "power"}, {"1B", "power"}, {"3B", "speed"}});
    // Of his equals the coaches pick by name, a new record by the table's order.
    batter.position = "1B";
    // Eye now equals power at 65. The two pickers part here, so neither can replace the other
    // where ties matter.
    batter.stats.eye = 65;
    EXPECT_EQ(CoachAIService::PickTrainingFocus(batter), "eye");
    EXPECT_EQ(SeasonSimulationStore::PickTrainingFocus(batter), "power");
}

TEST(TrainingFocusTest, ACatcherOrAMiddleFielderIsNeverMadeToTrainForPower) {
    PlayerData batter;
    batter.stats.contact = batter.stats.eye = batter.stats.defense = batter.stats.throwing = 70;
    batter.stats.speed = 60;
    batter.stats.agility = 55;
    // Power is lowest by 15 points, yet the first four positions skip it and take agility at 55.
    // The others do train it.
    batter.stats.power = 40;
    ExpectFocusAt(batter, {{"C", "agility"},
                           {"SS", "agility"},
                           {"2B", "agility"},
                           {"CF", "agility"},
                           {"3B", "power"},
                           {"LF", "power"},
                           {"RF", "power"},
                           {"1B", "power"}});
    // The daily step asks this to drop a focus that was set before the rule came in.
    batter.position = "SS";
    EXPECT_FALSE(
        CoachAIService::IsWorthTraining(batter, CoachAIService::TrainingFocusFor("power")));
    EXPECT_TRUE(CoachAIService::IsWorthTraining(batter, CoachAIService::TrainingFocusFor("eye")));
}

TEST_F(StaffTest, TakingBackTheLastDutyRestoresTheDefaults) {
    const std::vector<std::string> defaults = CoachDutyService::DelegatedKeys();
    EXPECT_EQ(CoachDutyService::DirectCount(), 8);

    // Of these three keys one is taken: an unknown key is dropped, and so is one whose capitals
    // differ.
    CoachDutyService::RestoreDelegatedKeys({"trade-in", "Trade-Out", "unknown"});
    EXPECT_EQ(CoachDutyService::DelegatedCount(), 1);
    // The draft board was not among the restored keys, so the coaches may not run it at club 1,
    // the manager's own. At any other club, such as 2, his delegation has no say.
    EXPECT_FALSE(CoachDutyService::CanCoachAutoManage(1, duty_key::kDraftBoard));
    EXPECT_TRUE(CoachDutyService::CanCoachAutoManage(2, duty_key::kDraftBoard));

    // Trade-in was the one duty still delegated. Taking it back brings the defaults again instead
    // of an empty set, just as restoring an empty list does.
    CoachDutyService::SetDelegated(duty_key::kTradeIn, false);
    EXPECT_EQ(CoachDutyService::DelegatedKeys(), defaults);
}

TEST_F(StaffTest, AcceptingAJobClosesTheTenureAndDeclinesTheOtherOffers) {
    // Club 15 does not exist in this league of ten, so the career starts at club 10. The contract
    // covers 2026 to 2028.
    ManagerProfile::EnsureCareer(15, DateTime(2026, 3, 20));
    CareerState& career = ManagerProfile::Career();
    EXPECT_EQ(career.currentTeamId, 10);
    EXPECT_EQ(career.contractEndYear, 2028);
    career.boardConfidence = 5;
    career.jobOffers = {{.id = "old", .teamId = 2, .createdDateKey = "20261018"},
                        {.id = "new", .teamId = 3, .createdDateKey = "20271018"}};
    // The offers are stored oldest first, but the pending list puts the newest first.
    EXPECT_EQ(ManagerProfile::PendingJobOffers().front().id, "new");

    ASSERT_TRUE(ManagerProfile::AcceptJobOffer("new", DateTime(2027, 11, 2)));
    // Accepting one offer declined the other, so it can no longer be taken.
    EXPECT_FALSE(ManagerProfile::AcceptJobOffer("old", DateTime(2027, 11, 2)));
    EXPECT_EQ(career.currentTeamId, 3);
    // The board's confidence starts over at 60 at the new club, whatever was left of it at the old
    // one.
    EXPECT_EQ(career.boardConfidence, 60);
    // The first tenure ends on the day of acceptance. The empty end date marks the one still
    // running.
    EXPECT_EQ(Map(career.tenures, &TenureRecord::endDateKey),
              (std::vector<std::string>{"20271102", ""}));
}

TEST_F(StaffTest, ARestoredManagerIsHeldToTheValidRanges) {
    // Each figure out of range is moved to the nearest valid one instead of the whole snapshot
    // being refused: background 7 becomes 3, reputation 0 becomes 1 and confidence 140 becomes
    // 100. The missing gender gets a default.
    ManagerProfile::Restore({.name = "김감독",
                             .birthDate = "1981-05-02",
                             .background = 7,
                             .style = -1,
                             .career = {.reputation = 0, .boardConfidence = 140}});
    const ManagerSnapshot manager = ManagerProfile::Capture();
    EXPECT_EQ(manager.gender, "남");
    EXPECT_EQ(manager.background, 3);
    EXPECT_EQ(manager.career.reputation, 1);
    EXPECT_EQ(manager.career.boardConfidence, 100);
    // The age comes from the restored birth date: 2030 - 1981 = 49.
    EXPECT_EQ(ManagerProfile::AgeAtYear(2030), 49);

    // Set beforehand to show that applying a style changes its own tactics, such as steals, and
    // leaves the infield as it was.
    TeamTacticsStore::Get(4).infieldDepth = InfieldDepth::In;
    ManagerProfile::ApplyStyleToTeam(4);
    EXPECT_EQ(TeamTacticsStore::Get(4).stealFrequency, 65);
    EXPECT_EQ(TeamTacticsStore::Get(4).infieldDepth, InfieldDepth::In);
}

}  // namespace
