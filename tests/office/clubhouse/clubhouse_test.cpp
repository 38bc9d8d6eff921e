/*
 * Checks the figures and texts that the clubhouse pages derive from the user's club: tactics
 * advice, training, medical risk, staff, payroll and offers. Each test signs or hires just the
 * people it needs, sets their numbers close to a threshold and calls the page's functions
 * directly, without a screen. Exact Korean texts are compared, so a change of wording fails here
 * as well as a change of arithmetic.
 */
#include <gmock/gmock.h>

#include "core/lists.h"
#include "data/records/player_stats.h"
#include "data/records/roster_levels.h"
#include "office/clubhouse/club_accounts.h"
#include "office/clubhouse/medical_overview.h"
#include "office/clubhouse/tactics_advice.h"
#include "office/clubhouse/training_overview.h"
#include "office/offers/editor/offer_editor.h"
#include "office/offers/editor/offer_preview.h"
#include "office/offers/offer_labels.h"
#include "season/health/medical_feeds.h"
#include "season/staff/training_state.h"
#include "tests/office/support/bare_desk.h"
#include "tests/season/support/season_fixture.h"

namespace FreshLobbyRuntime {
namespace {

using SeasonSimulationStore::GetTrainingRecord;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// Adds a batter with a chosen injury risk to the bare club that the tests start from.
class ClubhouseTest : public BareDeskTest {
protected:
    /// A batter whose risk of injury comes from his condition alone.
    PlayerRef BatterAtRisk(int risk) {
        PlayerRef player = Sign(kUserClub, "LF");
        player->age = 30;
        player->stats.injuryFrequency = 45;
        player->stats.flexibility = 55;
        // The other values stay fixed, so each point of condition lost is a point of risk: a risk
        // of 35 needs a condition of 50.
        player->condition = 85 - risk;
        return player;
    }
};

TEST_F(ClubhouseTest, HeadCoachJudgesTacticsByTheBatters) {
    const TeamTacticsData smallBall = kTacticsPresets[0].tactics;
    const TeamTacticsData bigBall = kTacticsPresets[1].tactics;
    // With a pitcher as the only man signed there are no batters to judge. His rating of 99 must
    // not lift the score, which stays at 62.
    Sign(kUserClub, "SP", 99);
    EXPECT_THAT(JudgeTactics(kUserClub, smallBall), FieldsAre(62, HasSubstr("잘 어울리는")));

    PlayerStats& stats = Sign(kUserClub, "CF")->stats;
    // Overwrites all three ratings of the same batter through the reference, so no case depends on
    // the one before it.
    const auto judge = [&](int speed, int bunt, int power, const TeamTacticsData& tactics) {
        stats.speed = speed;
        stats.bunt = bunt;
        stats.power = power;
        return JudgeTactics(kUserClub, tactics);
    };
    EXPECT_THAT(judge(80, 80, 62, smallBall), FieldsAre(74, HasSubstr("장타력")));
    EXPECT_THAT(judge(55, 49, 55, smallBall), FieldsAre(60, HasSubstr("번트 능력")));
    EXPECT_THAT(judge(99, 99, 20, bigBall), FieldsAre(30, HasSubstr("강공은 무리")));
    EXPECT_THAT(judge(60, 20, 99, bigBall), FieldsAre(95, HasSubstr("발 빠른")));
}

TEST_F(ClubhouseTest, TrainingOverviewRanksByProgressAndThenByPromise) {
    const auto trainee = [&](std::string_view position, int age, float progress, float fatigue) {
        PlayerRef player = Sign(kUserClub, position);
        player->age = age;
        GetTrainingRecord(player->id)->progress = progress;
        GetTrainingRecord(player->id)->fatigue = fatigue;
        return player;
    };
    // The values sit on either side of a limit: fatigue 61.9 against 62.0, and progress 44.9
    // against 45.0.
    trainee("C", 35, 10.0f, 61.9f);
    const PlayerRef veteran = trainee("SP", 35, 44.9f, 62.0f);
    const PlayerRef rookie = trainee("SS", 20, 44.9f, 0.0f);
    const PlayerRef nearGain = trainee("1B", 35, 45.0f, 0.0f);
    // He has the most progress of all, yet he must not appear in the list, because he is on the
    // second team.
    trainee("RP", 20, 99.0f, 99.0f)->roster_level = RosterLevels::kSecondTeam;

    // The first baseman leads with 45.0. The other two tie at 44.9, and the shortstop of 20 goes
    // ahead of the pitcher of 35. The review is taken before the rookie's abilities are changed
    // below.
    const TrainingOverview overview = ReviewTraining();
    EXPECT_THAT(Map(overview.notableGrowth, &Trainee::player),
                ElementsAre(nearGain, rookie, veteran));
    EXPECT_THAT(overview, FieldsAre(testing::_, 2, 1, 3, 1));

    // Rated 90 today, his potential stops at 100.
    for (const PlayerAttribute& attribute : kPlayerAttributes)
        rookie->SetAbility(attribute.field, 90);
    for (const StatField trait :
         {&PlayerStats::professionalism, &PlayerStats::consistency, &PlayerStats::adaptability})
        rookie->SetAbility(trait, 50);
    rookie->condition = 30;
    // The parts add up to 60 and are kept apart so that a failure can be traced to one of them.
    EXPECT_FLOAT_EQ(TrainingGrowthScore(*rookie), 32 + 10 + 20 - 2);
}

TEST_F(ClubhouseTest, RiskBandsIncludeTheirLowerBoundAndNoInjuredPlayer) {
    // 35, 55 and 72 each open a band, while 34 and 71 are the last values of the bands below. 84
    // is still High, so VeryHigh stays empty.
    const RefList<PlayerData> players =
        Map(std::array{34, 35, 55, 71, 72, 84}, [&](int risk) { return BatterAtRisk(risk); });
    // With a risk of 0 he would belong to the Low band, but his injury keeps him out of it.
    Injure(*BatterAtRisk(0), 5);
    const auto band = [](RiskBand which) {
        return Map(MedicalRiskFilteredPlayers(which), &PlayerRisk::player);
    };
    EXPECT_THAT(band(RiskBand::Low), ElementsAre(players[0]));
    EXPECT_THAT(band(RiskBand::Normal), ElementsAre(players[1]));
    // Within a band the greater risk comes first: 71 before 55, and 84 before 72 in the next.
    EXPECT_THAT(band(RiskBand::Raised), ElementsAre(players[3], players[2]));
    EXPECT_THAT(band(RiskBand::High), ElementsAre(players[5], players[4]));
    EXPECT_THAT(band(RiskBand::VeryHigh), ElementsAre());

    const MedicalOverview overview = ReviewMedicalState();
    EXPECT_EQ(overview.highRiskCount, 2);
    // The list ends with the risk of 35, so the man at 34 is not its last entry.
    EXPECT_EQ(overview.watchList.back().player, players[1]);
}

TEST_F(ClubhouseTest, MedicalReviewKeepsOneSnapshotADayAndPadsTheTrend) {
    SeasonSimulationStore::RecordMedicalSnapshot(kUserClub, 4, 0);
    SkipDays(1);
    Injure(*Sign(kUserClub, "SP"), 11);
    // This first review already takes today's snapshot, with one man injured. The review after the
    // second injury must replace it.
    ReviewMedicalState();
    Injure(*Sign(kUserClub, "C"), 10);

    const MedicalOverview overview = ReviewMedicalState();
    // Seven days with today last: yesterday's 4, today's 2, and zeros for the days without a
    // snapshot. A second entry for today would have given 4, 1, 2.
    EXPECT_THAT(overview.trend, ElementsAre(0, 0, 0, 0, 0, 4, 2));
    // The man out for 10 days is listed first and counts as due back soon, while 11 days is too
    // long.
    EXPECT_THAT(Map(overview.returning, &Patient::IsDueBackSoon), ElementsAre(true, false));
    EXPECT_EQ(MedicalReturnDetailText(overview.returning[0]),
              "발생: 3월 21일 / 복귀 예정: 3월 31일 / 10일 남음");
}

TEST_F(ClubhouseTest, RehabCoachIsTheBestQualifiedOrNobody) {
    // A batting coach does not qualify for rehab, so the post reads as unfilled although the club
    // has a coach.
    Hire(kUserClub, "타격코치", 0);
    EXPECT_EQ(MedicalStaffText(MedicalRehabCoach(kUserClub)), "미배정");

    Hire(kUserClub, "수석코치", 80);
    const StaffRef specialist = Hire(kUserClub, "컨디셔닝코치", 70);
    specialist->rehab = 90;
    specialist->injury_prevention = 80;
    // The conditioning coach is chosen over the head coach, although he was hired with 70 against
    // 80. The ending leaves his name open.
    EXPECT_THAT(MedicalStaffText(MedicalRehabCoach(kUserClub)),
                testing::EndsWith(" / 컨디셔닝코치 / 재활 강점"));
}

TEST_F(ClubhouseTest, PayrollIsRankedAndMeasuredAgainstTheBudget) {
    Sign(1, "C")->salary_million_krw = 500;
    Sign(2, "C")->salary_million_krw = 500;
    Sign(3, "C")->salary_million_krw = 499;
    // Equal payrolls share a rank and the next club skips one, so the third is ranked 3 and not 2.
    EXPECT_THAT(Map(std::array{1, 2, 3}, OperationsPayrollRank), ElementsAre(1, 1, 3));

    // A budget of zero must give 0 percent instead of a division by zero. Below, 9,600 of 12,000
    // is exactly 80 and 11,400 is 95, while 13,000 would be 108 and is capped at 100.
    EXPECT_THAT(PayrollBudgetUsage(500, 0), FieldsAre(0, BudgetPressure::Easy));
    EXPECT_THAT(PayrollBudgetUsage(9'600, 12'000), FieldsAre(80, BudgetPressure::Tight));
    EXPECT_THAT(PayrollBudgetUsage(11'400, 12'000), FieldsAre(95, BudgetPressure::Spent));
    EXPECT_THAT(PayrollBudgetUsage(13'000, 12'000), FieldsAre(100, BudgetPressure::Spent));
}

TEST_F(ClubhouseTest, OffersAreListedByTheirRealKindAndOutcome) {
    for (const char* status :
         {"예산 부족", "한도 초과", "처리 실패", "타 구단 영입", "구단 철회"}) {
        EXPECT_EQ(OperationsOfferStatusLabel(status), "거절") << status;
    }
    for (const char* status : {"수락", "합류 예정", "영입 완료"}) {
        EXPECT_EQ(OperationsOfferStatusLabel(status), "체결") << status;
    }
    for (const char* status : {"", "검토 중", "역제안"}) {
        EXPECT_EQ(OperationsOfferStatusLabel(status), "협상 중") << status;
    }
    // A status that belongs to none of the groups above is shown as it stands.
    EXPECT_EQ(OperationsOfferStatusLabel("FA 전환"), "FA 전환");
    const std::array kinds = {"들어오는 트레이드 제안", "재계약 협상", "계약", "fa-ai-signing",
                              "overseas-posting",       "방출",        ""};
    EXPECT_THAT(
        Map(kinds, OperationsOfferKindLabel),
        ElementsAre("트레이드", "재계약", "FA 계약", "FA 계약", "해외 이적", "방출", "영입 제안"));
}

TEST_F(ClubhouseTest, ContractPreviewAddsUpTheTerms) {
    const PlayerRef player = FreeAgent("C", 60);
    // Assigns the whole shared editor state, so fields not named here fall back to their defaults
    // and nothing remains from an earlier offer.
    OfferEditor() = {.activeOfferPlayerId = player->id,
                     .offerSalaryMillion = 1000,
                     .offerSigningBonusMillion = 200,
                     .offerContractYears = 3,
                     .offerAnnualRaisePercent = 5,
                     .offerHasClubOption = true,
                     .offerClubOptionSalaryMillion = 300,
                     .offerGuaranteed = false};
    // The raise compounds: 1,000 million, then 1,050, then 1,102.5. One 억 is 100 million, and the
    // last figure is shown as 11.02.
    EXPECT_EQ(AnnualSalaryPreviewText(), "1년차 10억원 / 2년차 10.5억원 / 3년차 11.02억원");
    // Without a guarantee, the first total is 1,000 of salary plus the bonus of 200, and the later
    // years add nothing. The club option's 300 brings it to 1,500.
    EXPECT_EQ(OfferTotalsText(player), "보장 총액 12억원 / 옵션포함 15억원 / 연봉 영향 10억원");
}

}  // namespace
}  // namespace FreshLobbyRuntime
