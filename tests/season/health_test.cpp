/*
 * Checks injuries, pitcher recovery, medical risk, snapshots and staff reports as the season's
 * days go by. The tests put players, pitcher usage and injuries into the shared season state, move
 * the clock with SkipDays and read the answers back through the season's functions. Many answers
 * depend on today's date, so it matters whether a record is made before or after a skip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/lists.h"
#include "data/records/staff_roles.h"
#include "season/calendar/looking_ahead.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/player_records.h"
#include "season/health/availability.h"
#include "season/health/medical_decisions.h"
#include "season/health/medical_feeds.h"
#include "season/health/pitcher_workload.h"
#include "season/season_state.h"
#include "season/staff/coach_duties.h"
#include "season/staff/training_state.h"
#include "tests/season/support/bare_season.h"
#include "tests/season/support/season_fixture.h"

namespace {

namespace Season = SeasonSimulationStore;

class HealthTest : public BareSeasonTest {
protected:
    /// A reliever with half his health who threw these outs yesterday and the day before.
    PlayerRef TiredReliever(int yesterday, int dayBefore) {
        PlayerRef pitcher = Sign(1, "RP", 35);
        // Half health leaves room below 1.0 for a recovery to show.
        Season::GetPlayerRecord(pitcher->id)->pitcherHealth = 0.5f;
        // The dates are counted back from today, so a test that skips days first has to call this
        // helper afterwards.
        Season::State().pitcherUsage.push_back(MakeRef(PitcherUsageRecord{
            .playerId = pitcher->id,
            .latestDateKey = Season::Today().AddDays(-1).Key(),
            .latestOuts = yesterday,
            .latestHasResult = true,
            .previousDateKey = Season::Today().AddDays(-2).Key(),
            .previousOuts = dayBefore,
            .consecutiveDays = dayBefore > 0 ? 2 : 1,
        }));
        return pitcher;
    }
};

TEST_F(HealthTest, ATransferLocksAPlayerForTodayOnly) {
    Season::LockPlayerForTransferToday(5);
    Season::LockPlayerForTransferToday(5);
    EXPECT_EQ(Season::State().playerLocks.size(), 1u);
    EXPECT_TRUE(Season::IsPlayerLockedForCurrentGame(5));
    SkipDays(1);
    EXPECT_FALSE(Season::IsPlayerLockedForCurrentGame(5));
}

TEST_F(HealthTest, ALongInjuryEndsWithOneDayOfObservation) {
    const PlayerRef player = Sign(1, "SS");
    player->stats.injuryFrequency = 100;
    player->condition = 8;
    // The shorter injury goes in first, so finding the longer one at the front shows that the list
    // is not in the order of adding.
    Injure(*Sign(1, "C"), 3);
    const auto injury = Injure(*player, 30);
    EXPECT_EQ(Season::ActiveInjuriesForTeam(1).front(), injury);

    SkipDays(29);
    EXPECT_EQ(Season::InjuryDaysRemaining(player->id), 1);
    SkipDays(1);
    // On day 30 the injury itself is over and the condition is up from 8 to 51, but the player
    // stays locked for this one day. Day 31 frees him.
    EXPECT_TRUE(Season::IsPlayerLockedForCurrentGame(player->id));
    EXPECT_EQ(Season::GetActiveInjury(player->id), nullptr);
    EXPECT_EQ(player->condition, 51);
    SkipDays(1);
    EXPECT_FALSE(Season::IsPlayerLockedForCurrentGame(player->id));
}

TEST_F(HealthTest, ALookAheadSeesTheDayAsItWillComeOnceTodaysGamesArePlayed) {
    const PlayerRef traded = Sign(1, "SP");
    Season::LockPlayerForTransferToday(traded->id);
    const PlayerRef watched = Sign(1, "SS");
    watched->stats.injuryFrequency = 100;
    Injure(*watched, 30);
    const PlayerRef sore = Sign(1, "C");
    SkipDays(29);
    // This one-day injury starts after the 29 days, so both injuries end tomorrow. The long one is
    // followed by a day of observation, the short one is not.
    Injure(*sore, 1);
    const PlayerRef reliever = TiredReliever(2, 0);
    AddResult(Season::Today().AddDays(-1), 1, 2, 1, 0);
    const DateTime tomorrow = Season::Today().AddDays(1);
    {
        const Season::LookingAhead ahead(tomorrow, 1, 1);
        EXPECT_FALSE(Season::IsPlayerLockedForCurrentGame(traded->id));
        EXPECT_TRUE(Season::IsPlayerLockedForCurrentGame(watched->id));
        EXPECT_FALSE(Season::IsPlayerLockedForCurrentGame(sore->id));
        // One recorded result plus the one game assumed for club 1 gives 2; club 2 has the same
        // result but no assumed game.
        EXPECT_EQ(Season::RotationIndexForTeam(1), 2);
        EXPECT_EQ(Season::RotationIndexForTeam(2), 1);
        EXPECT_FLOAT_EQ(Season::PitcherHealthPercent(*reliever), 0.5f + 0.095f * 0.88f);
        {
            // One looked ahead from within another answers for its own day, then gives it back.
            const Season::LookingAhead further(tomorrow.AddDays(1), 1, 0);
            EXPECT_FALSE(Season::IsPlayerLockedForCurrentGame(watched->id));
        }
        EXPECT_TRUE(Season::IsPlayerLockedForCurrentGame(watched->id));
        EXPECT_EQ(Season::RotationIndexForTeam(1), 2);
    }
    {
        // A look into the next season leaves this season's result out of the rotation, and by then
        // the reliever's health is full.
        const Season::LookingAhead ahead(Season::RegularSeasonOpeningDay(2027), 1, 1);
        EXPECT_EQ(Season::RotationIndexForTeam(1), 0);
        EXPECT_FLOAT_EQ(Season::PitcherHealthPercent(*reliever), 1.0f);
    }
    // Once the look ahead has gone out of scope, today's injury and the health of 0.5 show again.
    EXPECT_TRUE(Season::IsPlayerLockedForCurrentGame(sore->id));
    EXPECT_FLOAT_EQ(Season::PitcherHealthPercent(*reliever), 0.5f);

    // The real next day must give what the look ahead gave, with the reliever's health at 0.5 +
    // 0.0836.
    SkipDays(1);
    Season::RecoverPitchers();
    EXPECT_FALSE(Season::IsPlayerLockedForCurrentGame(traded->id));
    EXPECT_TRUE(Season::IsPlayerLockedForCurrentGame(watched->id));
    EXPECT_FALSE(Season::IsPlayerLockedForCurrentGame(sore->id));
    EXPECT_FLOAT_EQ(Season::PitcherHealthPercent(*reliever), 0.5f + 0.095f * 0.88f);
}

TEST_F(HealthTest, AnInjuryWithAnUnreadableDateIsOverEvenWhenAddedMidDay) {
    const PlayerRef player = Sign(1, "SS");
    EXPECT_EQ(Season::GetActiveInjury(player->id), nullptr);
    // Date keys are written like 20261201. With dashes the date cannot be read, and the injury
    // counts as over although it was added for five days.
    Injure(*player, 5)->returnDateKey = "2026-12-01";
    EXPECT_EQ(Season::GetActiveInjury(player->id), nullptr);
    EXPECT_EQ(player->condition, 100);
}

TEST_F(HealthTest, InjuriesAddedThroughTheDayEachEndOnTheirOwnDay) {
    const PlayerRef first = Sign(1, "SS");
    const PlayerRef second = Sign(1, "C");
    const PlayerRef third = Sign(1, "CF");
    Injure(*first, 1);
    EXPECT_NE(Season::GetActiveInjury(first->id), nullptr);
    Injure(*second, 2);
    // An injury of zero days is over as soon as it is added, and it must not end the first
    // player's, which still has a day to run.
    Injure(*third, 0);
    EXPECT_EQ(Season::GetActiveInjury(third->id), nullptr);
    EXPECT_NE(Season::GetActiveInjury(first->id), nullptr);

    SkipDays(1);
    Injure(*third, 3);
    EXPECT_NE(Season::GetActiveInjury(third->id), nullptr);
    EXPECT_EQ(Season::GetActiveInjury(first->id), nullptr);
    EXPECT_NE(Season::GetActiveInjury(second->id), nullptr);
    SkipDays(1);
    EXPECT_EQ(Season::GetActiveInjury(second->id), nullptr);
    // Ended injuries leave the list: those of the first and second player and the zero-day one are
    // gone, and the three-day one remains.
    EXPECT_EQ(Season::State().injuries.size(), 1u);
}

TEST_F(HealthTest, RecentOutsDecideRecoveryAndAvailability) {
    // Six outs yesterday rule a pitcher out and five do not. The day before counts as well: 2 + 6
    // outs bar him while the rate stays at 0.095, and 2 + 7 also lower the rate to 0.075.
    const struct {
        int yesterday, dayBefore;
        float rate;
        bool available;
    } cases[] = {{9, 0, 0.045f, false}, {6, 0, 0.055f, false}, {5, 0, 0.07f, true},
                 {2, 0, 0.095f, true},  {2, 6, 0.095f, false}, {2, 7, 0.075f, false}};
    for (const auto [yesterday, dayBefore, rate, available] : cases) {
        // None of them has a counted game, just as a pitcher first used in the postseason.
        const PlayerRef pitcher = TiredReliever(yesterday, dayBefore);
        EXPECT_EQ(Season::PitcherAvailableForRelief(*pitcher), available)
            << yesterday << "+" << dayBefore;
        // Pitchers of earlier cases are still signed and may recover again here, but a case reads
        // just the one it has made.
        Season::RecoverPitchers();
        EXPECT_FLOAT_EQ(Season::PitcherHealthPercent(*pitcher), 0.5f + rate * 0.88f);
    }
}

TEST_F(HealthTest, WorkloadFadesWithTheDaysButFormDoesNot) {
    EXPECT_FLOAT_EQ(Season::PitcherRecentFormScore(*Sign(1, "SP")), 57.875f);
    const PlayerRef pitcher = TiredReliever(18, 2);
    // The penalty is 56 on the day after the 18 outs; one day later the same usage record weighs
    // 37.
    EXPECT_FLOAT_EQ(Season::PitcherWorkloadPenalty(*pitcher), 30.0f + 16.0f + 10.0f);
    SkipDays(1);
    EXPECT_FLOAT_EQ(Season::PitcherWorkloadPenalty(*pitcher), 27.0f + 10.0f);
    EXPECT_NEAR(Season::PitcherRecentFormScore(*pitcher), 94.0f - 8.5f * 4.25f * 0.28f, 0.001f);
}

TEST_F(HealthTest, TheBestMedicWeighsOnTheInjuryChance) {
    const PlayerRef player = Sign(1, "SS");
    const auto chance = [&](int teamId, float base) {
        return MedicalAIService::GameInjuryChance(MedicalAIService::StaffInjuryFactor(teamId),
                                                  *player, base, 1.0f);
    };
    Hire(2, StaffRoles::kMedicalCoach, 20);
    Hire(3, StaffRoles::kMedicalCoach, 20);
    // Club 3 has the same medic as club 2 and a scout at 100 besides. Its chance falls from 0.023
    // to 0.015, so the scout's figure counts here too.
    Hire(3, StaffRoles::kDomesticScout, 100);
    EXPECT_FLOAT_EQ(chance(1, 0.02f), 0.02f * (1.0f - 4.0f / 90.0f));
    EXPECT_FLOAT_EQ(chance(2, 0.02f), 0.023f);
    EXPECT_FLOAT_EQ(chance(3, 0.02f), 0.015f);
    // Without a ceiling this would be about 0.478; the chance stops at 0.11.
    EXPECT_FLOAT_EQ(chance(1, 0.5f), 0.11f);
}

TEST_F(HealthTest, TheRiskScoreAddsUpItsParts) {
    const PlayerRef pitcher = TiredReliever(3, 0);
    pitcher->condition = 70;
    pitcher->age = 45;
    Season::GetTrainingRecord(pitcher->id)->fatigue = 20.0f;
    // The parts make 75; with an active injury the score is exactly 100.
    EXPECT_FLOAT_EQ(Season::MedicalRiskScoreForStore(*pitcher), 15.0f + 35.0f + 7.0f + 18.0f);
    Injure(*pitcher, 2);
    EXPECT_EQ(Season::MedicalRiskScoreForStore(*pitcher), 100.0f);
}

TEST_F(HealthTest, SnapshotsKeepOnePerClubAndDayAndOnlyTheNewest) {
    // The day's clubs one at a time, or all of them at once, newest last either way.
    for (const bool together : {false, true}) {
        SCOPED_TRACE(together);
        Season::State().medicalSnapshots.clear();
        for (int day = 0; day < 40; ++day, SkipDays(1)) {
            // A day is recorded twice. The 99 must be replaced by the day's number, which later
            // tells the days apart.
            for (const int injured : {99, day}) {
                std::vector<Season::MedicalSnapshotCounts> clubs;
                // Clubs go in from 10 down to 0, and club 0 must leave no snapshot. Club 1 is then
                // the last one in and stands at the front.
                for (int teamId = 10; teamId >= 0; --teamId) clubs.push_back({teamId, injured, 0});
                if (together) {
                    Season::RecordMedicalSnapshots(clubs);
                } else {
                    for (const auto& club : clubs)
                        Season::RecordMedicalSnapshot(club.teamId, club.injured, club.highRisk);
                }
            }
        }
        const auto& snapshots = Season::State().medicalSnapshots;
        // These are 36 days of ten clubs, so the oldest four of the 40 days have dropped out.
        ASSERT_EQ(snapshots.size(), 360u);
        EXPECT_EQ(snapshots.front()->teamId, 1);
        // Taking the date keys from the opposite sides sorts dates newest first while the club ids
        // rise within a day.
        EXPECT_TRUE(std::ranges::is_sorted(snapshots, [](const auto& a, const auto& b) {
            return std::tuple(b->dateKey, a->teamId) < std::tuple(a->dateKey, b->teamId);
        }));
        EXPECT_EQ(Map(Season::RecentMedicalSnapshots(4, 3), &MedicalSnapshot::injuredCount),
                  (std::vector{37, 38, 39}));
    }
}

TEST_F(HealthTest, TheStaffReportOnceADayOnTheTwoDueBackSoonest) {
    RefList<PlayerData> squad;
    // The blanks around the name must not reach the report, which shows it translated. Due back in
    // 1 and 2 days, squad[2] and squad[3] are the two soonest.
    for (const int days : {4, 3, 1, 2})
        Injure(*squad.emplace_back(Sign(1, "LF")), days)->injuryName = " Knee Bruise ";

    CoachDutyService::SetDelegated(duty_key::kMedicalReturn, false);
    Season::AddMedicalDutyReports(1, squad);
    EXPECT_TRUE(Season::State().medicalReports.empty());

    CoachDutyService::SetDelegated(duty_key::kMedicalReturn, true);
    Season::AddMedicalDutyReports(1, squad);
    Season::AddMedicalDutyReports(1, squad);
    const auto reports = Season::RecentMedicalReports(1, 10);
    ASSERT_EQ(Map(reports, &MedicalReportRecord::playerId),
              (std::vector{squad[2]->id, squad[3]->id}));
    EXPECT_EQ(reports[0]->body, "작성: 메디컬 코치 / 복귀 예정 1일 전\n대상: " + squad[2]->name +
                                    " / LF\n부상: 무릎 타박상 / 경미\n예상 복귀 컨디션: 76\n판단: "
                                    "복귀 후 제한적인 훈련과 대기 명단 포함이 가능합니다.");
}

}  // namespace
