/*
 * Carries out the user's dealings with coaches: finding them, proposing and adjusting terms,
 * advertising, offering and dismissing. The season store decides whether a deal goes through; the
 * functions here pass on the selected club's id and turn the answer into a Notice, a Refusal or an
 * Outcome, for the user to read. OpeningCoachOfferTerms gives a starting point, StepCoachTerm
 * moves a single term, and OfferCoachContract submits the terms as they then stand.
 */
#include "office/coaches/coach_hiring.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "data/front_office_data_access.h"
#include "office/coaches/staff_board.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

StaffRef MemberWithId(const RefList<StaffData>& staff, int staffId) {
    return FirstWhere(staff, [staffId](const StaffRef& member) { return member->id == staffId; });
}

// Rounds after dividing, so 143 becomes 14 and then 140.
int RoundToTens(float million) {
    return RoundToInt(million / 10.0f) * 10;
}

}  // namespace

StaffRef FreeAgentCoach(int staffId) {
    return MemberWithId(Store::FreeAgentCoaches(), staffId);
}

StaffRef EmployedCoach(int staffId) {
    return MemberWithId(FrontOfficeDataAccess::ViewTeamStaff(SelectedTeamId()), staffId);
}

CoachOfferTerms OpeningCoachOfferTerms(const StaffData& coach) {
    // A salary of 130 becomes 143 and is rounded to 140, unless the lowest salary allowed is
    // higher.
    const int salary =
        std::max(kCoachSalaryRange.lowest, RoundToTens(coach.salary_million_krw * 1.1f));
    // Worked out from the rounded salary, not from the coach's last one: 140 gives 56, rounded to
    // 60. The years are left at their default.
    return {.coachOfferSalaryMillion = salary,
            .coachOfferBonusMillion = RoundToTens(salary * 0.4f)};
}

// With a range of 50 to 300 and steps of 10, a value of 400 goes down to 390 rather than dropping
// to 300 at once, while a step up brings it to 300. A direction of 0 counts as up.
int StepCoachTerm(int value, const CoachTermRange& range, int direction) {
    return direction < 0 ? std::max(range.lowest, value - range.step)
                         : std::min(range.highest, value + range.step);
}

int PendingCoachOfferCount() {
    return CountIf(Store::RecentCoachContractOffers(SelectedTeamId(), 100),
                   [](const Ref<CoachContractOfferRecord>& offer) {
                       return offer->status == kCoachOfferPending;
                   });
}

Notice AdvertiseCoachVacancy(std::string_view role) {
    if (!Store::PostCoachJobAdvertisement(SelectedTeamId(), role)) {
        return Notice::Refusal("구인 광고를 게시하지 못했습니다.");
    }
    return Notice::Outcome(fmt::format("{} 구인 광고를 게시했습니다.", role));
}

Notice OfferCoachContract(const StaffData& coach, const CoachOfferTerms& terms) {
    if (!Store::SubmitCoachContractOffer(SelectedTeamId(), coach.id, terms.coachOfferYears,
                                         terms.coachOfferSalaryMillion,
                                         terms.coachOfferBonusMillion)) {
        // The store answers with a plain yes or no, so the message names two things to check, the
        // advertisement for the vacancy and the club's cash, rather than one cause.
        return Notice::Refusal(
            "제안을 제출하지 못했습니다. 공석의 구인 광고와 구단 현금을 확인하십시오.");
    }
    return Notice::Outcome(coach.name + "에게 계약 조건을 전달했습니다.");
}

Notice DismissOwnCoach(const StaffData& coach) {
    const CoachDismissal outcome = Store::DismissCoach(SelectedTeamId(), coach.id);
    // Dismissing a coach means paying off the rest of his contract. The notice of success states
    // the cost that the store reports.
    if (!outcome.dismissed) return Notice::Refusal("잔여 계약 비용을 지급할 현금이 부족합니다.");
    return Notice::Outcome(FormatWithParticles("{}을(를) 해임했습니다. 지급 비용 {}", coach.name,
                                               StaffAmountText(outcome.costMillion)));
}

}  // namespace FreshLobbyRuntime
