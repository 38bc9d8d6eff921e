/*
 * Sums up the first team's health and words the details of single patients. ReviewMedicalState
 * splits the team in two: players with an active injury become patients, and the others are scored
 * by AssessFirstTeamRisks. It also writes a snapshot to the season store before it reads the trend
 * back, so calling it is more than a query. The text functions work from one Patient, and the
 * recovery plan also takes a rehab coach, such as the one MedicalRehabCoach picks.
 */
#include "office/clubhouse/medical_overview.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "core/date_time.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/localization.h"
#include "data/staff_ability.h"
#include "season/health/availability.h"
#include "season/health/condition.h"
#include "season/health/injury_names.h"
#include "season/health/medical_feeds.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr int kWatchedPlayers = 5;
constexpr int kReturningPlayers = 3;

std::vector<Patient> FirstTeamPatients() {
    std::vector<Patient> patients;
    for (const PlayerRef& player : GetFirstTeamPlayers()) {
        if (const auto injury = SeasonSimulationStore::GetActiveInjury(player->id)) {
            patients.push_back(
                {player, injury, SeasonSimulationStore::InjuryDaysRemaining(player->id)});
        }
    }
    return patients;
}

// A sort key for ascending order: fewest days left first. Among equals, Descending turns the
// comparison round, so the better condition and then the higher rating lead.
auto ReturnOrder(const Patient& patient) {
    return std::tuple(patient.daysLeft, Descending(EffectiveCondition(*patient.player)),
                      Descending(patient.player->GetCurrentOverallRating()));
}

/// A short history is led in by zeros.
InjuryTrend RecentInjuryTrend(int teamId) {
    // The array starts out as zeros and the snapshots are written against its end. Three of them
    // fill places 4 to 6 and leave 0 to 3 at zero. This relies on the store returning no more than
    // the seven asked for, as a longer list would start before the array.
    InjuryTrend trend{};
    const auto snapshots = SeasonSimulationStore::RecentMedicalSnapshots(teamId, Count(trend));
    std::ranges::transform(snapshots, trend.end() - Count(snapshots), [](const auto& snapshot) {
        return std::max(snapshot->injuredCount, 0);
    });
    return trend;
}

std::string_view MedicalStaffGrade(const StaffData& member) {
    // The weights add up to 1, so the grade stays on the scale of the ratings. Rehab 80,
    // prevention 60 and fatigue management 50 give 44 + 15 + 10 = 69, one short of "재활 강점".
    const int grade = RoundToInt(0.55f * member.rehab + 0.25f * member.injury_prevention +
                                 0.2f * member.fatigue_management);
    if (grade >= 85) return "재활 전문";
    if (grade >= 70) return "재활 강점";
    return grade < 55 ? "지원 필요" : "재활 가능";
}

std::string MedicalDateText(std::string_view dateKey) {
    // A key that does not parse as a date is passed on as text, with "-" as the fallback, so a bad
    // key does not stop the page.
    const auto date = DateTime::ParseKey(dateKey);
    return date ? date->Format("M월 d일") : TextOr(dateKey, "-");
}

// 21 days or more is basic rehabilitation, 8 to 20 light training, and 7 or fewer the tests before
// the return.
std::string_view RecoveryStage(int daysLeft) {
    if (daysLeft > 20) return "통증 관리와 기초 재활 중심";
    return daysLeft < 8 ? "복귀 전 체력 테스트와 경기 감각 점검" : "가벼운 기술 훈련과 컨디션 회복";
}

}  // namespace

MedicalOverview ReviewMedicalState() {
    // The riskiest come first in the assessed list, so the first five of what is left here are the
    // right ones for the watch list.
    const std::vector<PlayerRisk> atRisk =
        Filter(AssessFirstTeamRisks(),
               [](const PlayerRisk& fit) { return MedicalRiskBand(fit.risk) != RiskBand::Low; });
    MedicalOverview overview;
    overview.injured = FirstTeamPatients();
    overview.returning = Take(SortedBy(overview.injured, ReturnOrder), kReturningPlayers);
    overview.watchList = Take(atRisk, kWatchedPlayers);
    // Counts over everybody at risk, not just the watch list: with eight players at 72 or more
    // this is 8, though the list shows five.
    overview.highRiskCount = CountIf(atRisk, [](const PlayerRisk& fit) {
        const RiskBand band = MedicalRiskBand(fit.risk);
        return band == RiskBand::High || band == RiskBand::VeryHigh;
    });
    // Must come before the trend is read, or the trend would lack the counts just worked out. It
    // needs both of them, so the patients and the high risks have to be ready by now.
    SeasonSimulationStore::RecordMedicalSnapshot(SelectedTeamId(), Count(overview.injured),
                                                 overview.highRiskCount);
    overview.trend = RecentInjuryTrend(SelectedTeamId());
    return overview;
}

StaffRef MedicalRehabCoach(int teamId) {
    // Staff with nothing in any of the three skills are dropped first. Otherwise a club without
    // such skills would still be given somebody as its rehab coach.
    const auto qualified =
        Filter(FrontOfficeDataAccess::ViewTeamStaff(teamId), [](const StaffRef& member) {
            return member->rehab > 0 || member->injury_prevention > 0 ||
                   member->fatigue_management > 0;
        });
    // Rehab weighs most but does not decide alone: 70, 50 and 40 make 98 + 50 + 28 = 176, while
    // 60, 70 and 40 make 84 + 70 + 28 = 182 and win. General ability settles equal scores.
    return MaxBy(qualified, [](const StaffRef& member) {
        const float skill =
            1.4f * member->rehab + member->injury_prevention + 0.7f * member->fatigue_management;
        return std::tuple(skill, CoachAIService::StaffAbility(member));
    });
}

std::string MedicalStaffText(const StaffRef& member) {
    if (!member) return T("미배정");
    return fmt::format("{} / {} / {}", member->name, member->role, T(MedicalStaffGrade(*member)));
}

std::string MedicalIssueText(const Patient& patient) {
    return SeasonSimulationStore::LocalizedInjuryName(patient.injury->injuryName);
}

std::string MedicalReturnText(const Patient& patient) {
    return fmt::format("{}{}", patient.daysLeft, T("일 후 복귀 예정"));
}

std::string MedicalReturnDetailText(const Patient& patient) {
    return fmt::format("발생: {} / 복귀 예정: {} / {}일 남음",
                       MedicalDateText(patient.injury->startDateKey),
                       MedicalDateText(patient.injury->returnDateKey), patient.daysLeft);
}

std::string MedicalRecoveryPlan(const Patient& patient, const StaffRef& rehabCoach) {
    const std::string_view care = patient.player->IsPitcher()
                                      ? "투구수 제한과 불펜 피로도를 함께 관리합니다."
                                      : "주루/수비 강도를 낮추고 컨디션 회복을 우선합니다.";
    // The name is joined on after the translation, so the lookup key stays the same for every
    // coach. Without a coach the line asks for one to be assigned.
    const std::string carer = rehabCoach ? rehabCoach->name + T(" 코치가 재활 부하를 조정합니다.")
                                         : T("담당 코치 배정이 필요합니다.");
    return Join({T(RecoveryStage(patient.daysLeft)), T(care), carer}, "\n");
}

}  // namespace FreshLobbyRuntime
