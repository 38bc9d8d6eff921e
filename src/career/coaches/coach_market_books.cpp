#include "career/coaches/coach_market_books.h"

#include <fmt/format.h>

#include <utility>

#include "career/coaches/coach_market.h"
#include "career/finance/club_finance.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "data/records/staff_roles.h"
#include "season/clock.h"
#include "season/report_numbers.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

constexpr int kEventLogCapacity = 240;

}  // namespace

std::string NextCoachMarketId(std::string_view prefix) {
    return fmt::format("{}-{}-{}", prefix, TodayKey(),
                       NextReportNumber(State().coachMarketSequence));
}

void AddCoachMarketEvent(std::string_view kind, int staffId, int teamId, std::string title,
                         std::string body) {
    CoachMarketEventRecord event{.id = NextCoachMarketId("coach-event"),
                                 .dateKey = TodayKey(),
                                 .staffId = staffId,
                                 .teamId = teamId,
                                 .kind = std::string(kind),
                                 .title = std::move(title),
                                 .body = std::move(body)};
    PushNewest(State().coachMarketEvents, MakeRef(std::move(event)), kEventLogCapacity);
}

std::string MoneyText(int million) {
    return KoreanMoneyText(million, "억 원", "만 원");
}

std::string CoachTermsText(const CoachContractOfferRecord& offer) {
    return fmt::format("{}년 / 연봉 {} / 계약금 {}", offer.contractYears,
                       MoneyText(offer.annualSalaryMillion), MoneyText(offer.signingBonusMillion));
}

bool SpendCoachMarketCash(int teamId, int amountMillion, std::string token, std::string title) {
    return SpendIfAffordable(amountMillion, {.teamId = teamId,
                                             .date = Today(),
                                             .category = ledger_category::kCoachMarket,
                                             .token = std::move(token),
                                             .summary = std::move(title),
                                             .detailB = amountMillion});
}

bool IsFreeAgentCoach(const StaffData& member) {
    return member.team_id == 0 && member.role != StaffRoles::kManager;
}

std::vector<std::string_view> VacantCoachRoles(int teamId) {
    return Filter(StaffRoles::kCoachMarketRoles,
                  [teamId](std::string_view role) { return HasCoachVacancy(teamId, role); });
}

void ReleaseCoach(StaffData& coach) {
    coach.team_id = 0;
    coach.contract_start_year = 0;
    coach.contract_until_year = 0;
    coach.signing_bonus_million_krw = 0;
    coach.hired_date_key.clear();
}

bool IsPendingCoachOffer(const CoachContractOfferRecord& offer) {
    return offer.status == std::string_view(kCoachOfferPending);
}

void CancelCoachOffer(CoachContractOfferRecord& offer, std::string_view reason) {
    offer.status = kCoachOfferCancelled;
    offer.resolvedDateKey = TodayKey();
    offer.reason = reason;
}

void CancelPendingOffersForFilledOrMovedStaff(int staffId, std::string_view reason) {
    for (const Ref<CoachContractOfferRecord>& offer : State().coachContractOffers) {
        if (offer->staffId == staffId && IsPendingCoachOffer(*offer)) {
            CancelCoachOffer(*offer, reason);
        }
    }
}

}  // namespace SeasonSimulationStore
