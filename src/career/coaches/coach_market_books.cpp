/*
 * Does the bookkeeping under the coaching market: it numbers ids, logs events, pays from club
 * cash, frees coaches and finds the offers still waiting for an answer. The moves in
 * coach_market.cpp call these helpers, and VacantCoachRoles calls back to HasCoachVacancy there.
 * The vacant roles and the waiting offers are remembered in function statics between calls. No
 * helper here calls Save, so whoever changes something through them has to.
 */
#include "career/coaches/coach_market_books.h"

#include <fmt/format.h>

#include <cstddef>
#include <span>
#include <utility>

#include "career/coaches/coach_market.h"
#include "career/finance/club_finance.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "data/club_staff_memo.h"
#include "data/front_office_data_access.h"
#include "data/records/staff_roles.h"
#include "season/clock.h"
#include "season/report_numbers.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

// Counts the events of all clubs together, not of each one.
constexpr int kEventLogCapacity = 240;

}  // namespace

// Advertisements, offers, events and payment tokens all draw on the one coachMarketSequence, so
// the numbers under a single prefix need not be consecutive.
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
    // Asked of every club on every day.
    static ClubStaffMemo<std::vector<std::string_view>> vacant;
    // The remembered views point into the fixed role list, not into staff records, so they stay
    // valid when staff change. HasCoachVacancy depends only on that list and the club's staff; a
    // condition on anything else would not fit this memo.
    return vacant.Get(teamId, [teamId] {
        return Filter(StaffRoles::kCoachMarketRoles,
                      [teamId](std::string_view role) { return HasCoachVacancy(teamId, role); });
    });
}

// Team 0 is what makes him a free agent. His salary figure stays, and FreeAgentCoaches still sorts
// by it.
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

// Only marks the offer; it remains in the list, and logging an event is left to the caller.
void CancelCoachOffer(CoachContractOfferRecord& offer, std::string_view reason) {
    offer.status = kCoachOfferCancelled;
    offer.resolvedDateKey = TodayKey();
    offer.reason = reason;
}

RefList<CoachContractOfferRecord> PendingCoachOffers() {
    // Only a new offer is made waiting, and new ones enter the list at its front, so the answer of
    // the last look and what has come in since are all that need looking at: the list itself keeps
    // every offer of the career.
    using Offer = Ref<CoachContractOfferRecord>;
    static RefList<CoachContractOfferRecord> waiting;
    static Offer back;
    static std::size_t size = 0;
    static int generation = -1;

    const RefList<CoachContractOfferRecord>& offers = State().coachContractOffers;
    const auto isPending = [](const Offer& offer) { return IsPendingCoachOffer(*offer); };
    // The last answer is reused only if the state is the same generation and the list still ends
    // in the same offer and has not shrunk. An empty list has no last offer to compare, so it
    // leads to a full scan next time.
    const bool grewInFront = generation == StateGeneration() && size > 0 && size <= offers.size() &&
                             offers.back() == back;
    // If the last look saw 10 offers and there are now 12, only the first 2 are examined.
    RefList<CoachContractOfferRecord> pending =
        grewInFront ? Filter(std::span(offers).first(offers.size() - size), isPending)
                    : Filter(offers, isPending);
    // Filtered again because waiting offers may have been answered since. Appending them after the
    // new ones gives the same order as a full scan.
    if (grewInFront) Append(pending, Filter(waiting, isPending));

    waiting = pending;
    back = offers.empty() ? nullptr : offers.back();
    size = offers.size();
    generation = StateGeneration();
    return pending;
}

void CancelPendingOffersForFilledOrMovedStaff(int staffId, std::string_view reason) {
    // The loop runs over a list of its own, so changing an offer's status does not disturb it; the
    // remembered list drops the cancelled ones at the next call.
    for (const Ref<CoachContractOfferRecord>& offer : PendingCoachOffers()) {
        if (offer->staffId == staffId) CancelCoachOffer(*offer, reason);
    }
}

}  // namespace SeasonSimulationStore
