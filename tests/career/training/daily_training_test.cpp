/*
 * Checks daily training through the season state: players are signed to bare clubs, their training
 * records are edited in place, a day is run, and stats, records, reports and medical counts are
 * read back. One club is run by its manager and the other by the computer, so several tests put
 * like players in both and compare what the staff do with them. The fixture starts in April, in
 * season; tests about the break between seasons set the date themselves.
 */
#include "career/training/daily_training.h"

#include "career/training/team_training.h"
#include "career/training/training_rates.h"
#include "career/training/training_reports.h"
#include "career/training/training_status.h"
#include "core/lists.h"
#include "core/text.h"
#include "season/clock.h"
#include "season/season_state.h"
#include "season/staff/coach_duties.h"
#include "season/staff/training_decisions.h"
#include "season/staff/training_state.h"
#include "tests/season/support/bare_season.h"
#include "tests/season/support/season_fixture.h"

#include <gtest/gtest.h>

namespace SeasonSimulationStore {
namespace {

constexpr int kUser = 1;  // Trains his first team himself.
constexpr int kRival = 2;

class DailyTrainingTest : public BareSeasonTest {
protected:
    // In season, when the squads train; the break between seasons is all rest.
    void SetUp() override {
        BareSeasonTest::SetUp();
        SetCurrentDate({2026, 4, 14, 8});
    }

    // Hands out the live record, so that a test's changes are what the next training day works on.
    static PlayerTrainingRecord& RecordOf(const PlayerRef& player) {
        return *GetTrainingRecord(player->id);
    }

    static void TrainTomorrow() {
        // The date moves first because a squad trains once per date; without the skip a second
        // call would train nobody.
        SkipDays(1);
        ProcessDailyTrainingForAllTeams();
    }
};

TEST_F(DailyTrainingTest, TheFirstFocusIsTheEarliestOfTheWeakest) {
    const PlayerRef pitcher = Sign(kUser, "SP", 70);
    // Stuff and breaking tie at 55, below the 70 he was signed with, and the earlier of the two,
    // stuff (구위), is expected. Contact is lower still at 20, but plays no part in a pitcher's
    // focus.
    pitcher->stats.stuff = pitcher->stats.breaking = 55;
    pitcher->stats.contact = 20;
    EXPECT_EQ(TrainingSummaryShortText(*pitcher), "구위 집중 · 강도 보통");
}

TEST_F(DailyTrainingTest, RatesFollowTheCoachesAndTheClubsSettings) {
    const PlayerRef batter = Sign(kUser, "SS", 55);
    batter->condition = 100;
    // Builds the club's training view anew at each call, so the second reading sees the coach
    // hired and the settings changed in between.
    const auto fatigue = [&] {
        const ClubTraining club(kUser);
        const PlayerTrainingRecord& record = RecordOf(batter);
        return DailyTrainingFatigue(*batter, record, club, club.staff.CoachFor(record.focusStat));
    };
    // At 27 his headroom has narrowed from 22 to 10 above his created 55.
    EXPECT_NEAR(TrainingDailyProgressEstimate(*batter), 1.12f * (0.75f + 1.9f + 0.2f), 1e-4f);
    EXPECT_NEAR(fatigue(), 3.11f, 1e-4f);

    Hire(kUser, "타격코치", 80);
    SetTeamTrainingIntensityIndex(kUser, 9);
    SetTeamTrainingBalanceIndex(kUser, -1);
    // Before the changes the sum was 2.85 and the estimate 3.192. With the coach the sum is 3.77,
    // and the factors 1.4 and 0.92 bring the estimate to about 5.44. Only the 1.4 shows in the
    // fatigue below, which comes to 3.85.
    EXPECT_NEAR(TrainingDailyProgressEstimate(*batter), 1.12f * 3.77f * 1.4f * 0.92f, 1e-4f);
    EXPECT_NEAR(fatigue(), 2.75f * 1.4f, 1e-4f);
}

TEST_F(DailyTrainingTest, AHundredPointsRaiseTheFocusOnceADayBelowTheCeiling) {
    const PlayerRef growing = Sign(kUser, "SS", 55);
    const PlayerRef finished = Sign(kUser, "SS", 55);
    const PlayerRef veteran = Sign(kUser, "SS", 55);
    const PlayerRef soldier = Sign(kUser, "SS", 55);
    finished->primary_ovr = 30;
    veteran->age = 30;  // Trains no higher than two under the 55 he was created with.
    soldier->roster_level = "군입대";
    for (const PlayerRef& player : {growing, finished, veteran, soldier})
        RecordOf(player).progress = 99.0f;

    ProcessDailyTrainingForAllTeams();
    // The date has not moved, so this call must add neither a second point nor a second day on the
    // focus.
    ProcessDailyTrainingForAllTeams();
    EXPECT_EQ(growing->stats.contact, 56);
    EXPECT_EQ(RecordOf(growing).daysOnFocus, 1);
    EXPECT_EQ(finished->stats.contact, 55);
    // His 99 points and the day's gain pass 100 and are used up although no stat rises, so
    // progress does not pile up at the ceiling.
    EXPECT_LT(RecordOf(finished).progress, 5.0f);
    EXPECT_EQ(veteran->stats.contact, 55);
    EXPECT_EQ(RecordOf(soldier).daysOnFocus, 0);
    // A rise at the manager's own club files no report by itself, unlike the rises at the rival
    // club in the last test.
    EXPECT_TRUE(State().trainingReports.empty());
}

TEST_F(DailyTrainingTest, AStoredFocusThatHisCoachesNoLongerSetIsDroppedTheNextDay) {
    struct Case {
        const char* position;
        const char* stored;
        const char* next;
    };
    for (const auto& [position, stored, next] :
         {Case{"RP", "stamina", "stuff"}, Case{"1B", "defense", "power"},
          Case{"SP", "stamina", "stamina"}, Case{"3B", "defense", "defense"}}) {
        SCOPED_TRACE(position);
        const PlayerRef player = Sign(kRival, position, 60);
        player->stats.stuff = player->stats.power = 58;
        // The stored focus is the lowest stat at 50, under the 58 of its expected successor, so
        // picking simply the weakest would keep it. The reliever and the first baseman must drop
        // it all the same, while the starter and the third baseman keep theirs.
        player->stats.stamina = player->stats.defense = 50;
        RecordOf(player).focusStat = stored;

        TrainTomorrow();
        EXPECT_EQ(RecordOf(player).focusStat, next);
    }
}

TEST_F(DailyTrainingTest, RecordsWithoutAPlayerAreDroppedOnTheDayAfterTheyCame) {
    const PlayerRef batter = Sign(kUser, "SS", 55);
    RecordOf(batter);
    const auto withoutPlayer = [] { return MakeRef(PlayerTrainingRecord{.playerId = 0}); };
    State().training.push_back(withoutPlayer());
    TrainTomorrow();
    EXPECT_EQ(Count(State().training), 1);

    State().training.push_back(withoutPlayer());
    TrainTomorrow();
    // The earlier strays were appended; this one stands ahead of the batter's record, which must
    // survive its place in the list shifting.
    State().training.insert(State().training.begin(), withoutPlayer());
    TrainTomorrow();
    EXPECT_EQ(Map(State().training, &PlayerTrainingRecord::playerId), std::vector{batter->id});
}

TEST_F(DailyTrainingTest, AManagerWhoKeepsFatigueCareLeavesHisExhaustedPlayerTraining) {
    // With this duty kept by the manager, the staff may not rest his players. The rival club is
    // not affected, which the pair in each round shows.
    CoachDutyService::SetDelegated(duty_key::kMedicalFatigue, false);
    // Declared outside the loop because the in-season player of the second round is used again
    // after it.
    PlayerRef ours;
    // Between seasons, and in season.
    for (const DateTime day : {SaveBaseDate(), DateTime(2026, 5, 12, 8)}) {
        SCOPED_TRACE(day.Key());
        SetCurrentDate(day);
        ours = Sign(kUser, "SS", 55);
        const PlayerRef theirs = Sign(kRival, "SS", 55);
        for (const PlayerRef& player : {ours, theirs}) {
            player->condition = 30;
            RecordOf(player).fatigue = 99.0f;
            RecordOf(player).daysOnFocus = 9;
        }
        TrainTomorrow();
        // Training while exhausted costs a point of stamina, 55 to 54. The rival's twin is rested
        // instead: he keeps his 55 and his condition goes from 30 to 31.
        EXPECT_EQ(ours->stats.stamina, 54);
        EXPECT_EQ(TrainingFatiguePercent(*ours), 88.0f);
        EXPECT_EQ(TrainingRestDaysRemaining(*ours), 0);
        EXPECT_EQ(theirs->stats.stamina, 55);
        EXPECT_EQ(theirs->condition, 31);
        EXPECT_GT(TrainingRestDaysRemaining(*theirs), 0);
    }

    // A later rise must not bring the old decline back into the report.
    RecordOf(ours).progress = 99.9f;
    TrainTomorrow();
    RequestTrainingReport(ours->id);
    const std::string body = RecentTrainingReports(kUser, 0).front()->body;
    EXPECT_TRUE(ContainsText(body, "상승 항목: 컨택 +1"));
    EXPECT_FALSE(ContainsText(body, "체력 -1"));
}

TEST_F(DailyTrainingTest, FatigueCareRestsTheManagersWornOutPlayerAsLongAsHisConditionCallsFor) {
    SetCurrentDate({2026, 5, 12, 8});
    const PlayerRef worn = Sign(kUser, "SS", 55);
    const PlayerRef theirs = Sign(kRival, "SS", 55);
    const PlayerRef spent = Sign(kUser, "SS", 55);
    const PlayerRef fresh = Sign(kUser, "SS", 55);
    for (const PlayerRef& player : {worn, theirs}) {
        player->condition = 30;
        RecordOf(player).fatigue = 99.0f;
        RecordOf(player).daysOnFocus = 9;
    }
    spent->condition = fresh->condition = 80;
    RecordOf(spent).fatigue = 90.0f;
    // The manager's own setting has to outlast any rest the staff give; the loop at the end finds
    // 1.25 still there.
    for (const PlayerRef& player : {worn, spent, fresh}) RecordOf(player).intensity = 1.25f;

    TrainTomorrow();
    EXPECT_EQ(worn->stats.stamina, 55);
    EXPECT_EQ(worn->condition, 31);
    EXPECT_EQ(TrainingAiDecisionText(*worn), "부상 위험과 피로 누적으로 휴식 배정");
    // In poor condition he is rested as long as a computer club's staff would rest him.
    EXPECT_GT(TrainingRestDaysRemaining(*worn), 1);
    EXPECT_EQ(TrainingRestDaysRemaining(*worn), TrainingRestDaysRemaining(*theirs));
    // In good condition, for the day.
    EXPECT_EQ(TrainingFatiguePercent(*spent), 80.0f);
    EXPECT_EQ(TrainingRestDaysRemaining(*spent), 1);
    // In season the staff leave a player who is merely short of fresh to the manager.
    EXPECT_EQ(TrainingRestDaysRemaining(*fresh), 0);
    EXPECT_GT(TrainingFatiguePercent(*fresh), 0.0f);
    EXPECT_EQ(TrainingAiDecisionText(*fresh), "감독 직접 관리");

    TrainTomorrow();
    EXPECT_EQ(worn->condition, 32);
    // Each rest day takes off ten points, 99 to 89 to 79, and adds one to condition, 30 to 32 over
    // the two days. The spent player's single day is over, so he trains again and his fatigue
    // climbs from 80.
    EXPECT_EQ(TrainingFatiguePercent(*worn), 79.0f);
    EXPECT_GT(TrainingFatiguePercent(*spent), 80.0f);
    for (const PlayerRef& player : {worn, spent, fresh}) {
        EXPECT_EQ(RecordOf(player).intensity, 1.25f);
        EXPECT_EQ(RecordOf(player).focusStat, "contact");
    }
}

TEST_F(DailyTrainingTest, BetweenSeasonsTheStaffRestEveryFitPlayerForTheWholeBreak) {
    SetCurrentDate({2026, 11, 2, 8});
    const PlayerRef ours = Sign(kUser, "SS", 55);
    const PlayerRef theirs = Sign(kRival, "SP", 55);
    const PlayerRef hurt = Sign(kRival, "SS", 55);
    for (const PlayerRef& player : {ours, theirs, hurt}) {
        player->condition = 40;
        RecordOf(player).fatigue = 60.0f;
    }
    // The injury outlasts the 70 days run below, so he stays outside the rest given to the fit and
    // his condition must not move from 40.
    Injure(*hurt, 90);

    TrainTomorrow();
    EXPECT_EQ(TrainingAiDecisionText(*ours), "비시즌 컨디션 회복을 위한 휴식");
    // One day is already run, so 69 more make 70, from 2 November to 11 January. In that time
    // condition has to climb at least 54 points, from 40 to 94.
    for (int day = 1; day < 70; ++day) TrainTomorrow();
    for (const PlayerRef& player : {ours, theirs}) {
        EXPECT_GE(player->condition, 94) << player->position;
        EXPECT_GE(player->stats.stamina, 55) << player->position;
        // The whole break is rest: the season's training waits for the season.
        EXPECT_EQ(TrainingFatiguePercent(*player), 0.0f) << player->position;
    }
    EXPECT_EQ(hurt->condition, 40);
}

TEST_F(DailyTrainingTest, EachClubsMedicalCountIsTakenOnceADayAfterItsSquadTrained) {
    const PlayerRef fresh = Sign(kRival, "SS", 55);
    const PlayerRef exhausted = Sign(kRival, "SS", 55);
    const PlayerRef injured = Sign(kRival, "SS", 55);
    const PlayerRef soldier = Sign(kRival, "SS", 55);
    fresh->condition = 100;
    soldier->roster_level = "군입대";
    for (const PlayerRef& player : {exhausted, soldier}) {
        player->condition = 30;
        RecordOf(player).fatigue = 99.0f;
    }
    SkipDays(1);
    Injure(*injured, 10);

    // A second pass on the same day trains nobody again, but its count stands for the day.
    for (int pass = 0; pass < 2; ++pass) {
        ProcessDailyTrainingForAllTeams();
        const auto today = Filter(State().medicalSnapshots, [](const auto& snapshot) {
            return snapshot->teamId == kRival && snapshot->dateKey == TodayKey();
        });
        // Stops the test on a miscount, since front() below needs an element.
        ASSERT_EQ(Count(today), 1) << pass;
        EXPECT_EQ(today.front()->injuredCount, 1);
        // The soldier has the same condition and fatigue as the exhausted player, so counting him
        // as well would make this 2.
        EXPECT_EQ(today.front()->highRiskCount, 1);
    }
    EXPECT_LT(RecordOf(exhausted).fatigue, 99.0f);
}

TEST_F(DailyTrainingTest, RestAndInjuryKeepAPlayerOffTheGround) {
    const PlayerRef rested = Sign(kUser, "SS", 55);
    const PlayerRef injured = Sign(kUser, "SS", 55);
    RecordOf(rested).fatigue = RecordOf(injured).fatigue = 50.0f;
    AssignTrainingRest(rested->id, 2);
    Injure(*injured, 10);

    TrainTomorrow();
    // A day of assigned rest takes 18 points off fatigue, 50 to 32, and leaves the intensity shown
    // as normal (보통). An injured player loses only 7, 50 to 43, and his intensity is shown as rest
    // (휴식).
    EXPECT_EQ(TrainingStatusText(*rested), "컨택 0% / 강도 보통 / 피로 32%");
    EXPECT_EQ(TrainingStatusText(*injured), "컨택 0% / 강도 휴식 / 피로 43%");
    TrainTomorrow();
    // The two days of rest took in the day of assignment and the day after it, so on this second
    // day he gains progress again.
    EXPECT_GT(TrainingProgressPercent(*rested), 0.0f);
}

TEST_F(DailyTrainingTest, AClubFilesThreeReportsADayAndTheFeedKeepsTheNewest) {
    RefList<PlayerData> squad;
    for (int i = 0; i < 4; ++i) squad.push_back(Sign(kRival, "SS", 55));
    // More requests than the feed holds, so it is already full when the next day's reports come
    // in.
    for (int i = 0; i < 200; ++i) RequestTrainingReport(squad[3]->id);
    for (const PlayerRef& player : squad) RecordOf(player).progress = 99.0f;

    TrainTomorrow();
    ASSERT_EQ(Count(State().trainingReports), 180);
    // All four players rise, but the club's three reports go to the first three, in squad order at
    // the front. Index 3 therefore shows one of the fourth player's requested reports.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(State().trainingReports[i]->title,
                  squad[i]->name + (i < 3 ? " 훈련 성과 보고" : " 개인 훈련 보고서"));
    }
    const std::vector<std::string> lines = Split(State().trainingReports.front()->body, "\n");
    ASSERT_EQ(Count(lines), 13);
    // Nobody was hired at this club, so the coach's place reads unassigned (미배정) beside the role
    // that trains contact.
    EXPECT_EQ(lines[3], "담당 코치: 미배정 / 타격코치");
}

}  // namespace
}  // namespace SeasonSimulationStore
