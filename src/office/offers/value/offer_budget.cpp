/*
 * Prices an offer for the paying club, checks the price against the club's cash and payroll room,
 * and moves the cash. A trade costs its cash and the difference in salaries; a contract costs its
 * signing bonus and the new salary. `SpendOfferBudget` comes first, and a trade then ends in
 * either `RefundOfferBudget` or `PayTradeCashToSeller`. Each works the amount out from the offer
 * again, so its cash must not change in between.
 */
#include "office/offers/value/offer_budget.h"

#include <fmt/format.h>

#include <algorithm>

#include "career/draft/pick_ownership.h"
#include "career/finance/club_finance.h"
#include "core/lists.h"
#include "office/offers/market/market_status.h"
#include "season/lookups/money_text.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

int SalaryOf(const PlayerData& player) {
    return std::max(0, player.salary_million_krw);
}

// An id that finds no player adds 0, which makes the payroll impact look larger rather than
// smaller.
int OutgoingSalaries(const PendingOfferData& offer) {
    return Sum(offer.outgoingPlayerIds, [](int playerId) {
        const PlayerRef player = PlayerByAnyId(playerId);
        return player ? SalaryOf(*player) : 0;
    });
}

// Ownership is checked for the paying club, since that is the side giving up the pick.
bool OffersUnavailablePick(const PendingOfferData& offer) {
    return IsPendingTradeOffer(offer) && NamesDraftPick(offer.draftPickLabel) &&
           !SeasonSimulationStore::CanTransferDraftPickFromLabel(offer.draftPickLabel,
                                                                 OfferPayingTeamId(offer));
}

/// What the paying club has, beside what the offer takes.
struct OfferBudget {
    int cash = 0;
    int cost = 0;
    int room = 0;
    int impact = 0;
};

OfferBudget BudgetFor(const PlayerData& player, const PendingOfferData& offer) {
    const int teamId = OfferPayingTeamId(offer);
    return {.cash = SeasonSimulationStore::TeamCashMillion(teamId),
            .cost = OfferImmediateCashCost(offer),
            .room = SeasonSimulationStore::TeamPayrollRoomMillion(teamId),
            .impact = OfferPayrollImpact(player, offer)};
}

}  // namespace

int OfferImmediateCashCost(const PendingOfferData& offer) {
    return std::max(0, IsPendingTradeOffer(offer) ? offer.cashMillion : offer.signingBonusMillion);
}

int OfferPayrollImpact(const PlayerData& player, const PendingOfferData& offer) {
    // Taking on 800 for players earning 300 and 200 adds 300. A trade that lowers the payroll
    // counts as 0, not as a gain.
    if (IsPendingTradeOffer(offer)) return std::max(0, SalaryOf(player) - OutgoingSalaries(offer));
    // Renewing a player from 700 to 900 adds only the 200 raise, while signing him from elsewhere
    // adds the full 900.
    return std::max(0, offer.salaryMillion - (IsOwnPlayer(player) ? SalaryOf(player) : 0));
}

// Reports only the first problem found, in the order pick, cash, payroll. Having exactly the
// needed amount is enough.
std::string OfferBudgetProblem(const PlayerData& player, const PendingOfferData& offer) {
    if (OffersUnavailablePick(offer)) {
        return "이미 다른 구단이 보유한 드래프트 지명권입니다.\n제안 조건을 다시 확인해주세요.";
    }
    // The names bind by position, so they must follow the field order of `OfferBudget`; a swap
    // would still compile.
    const auto [cash, cost, room, impact] = BudgetFor(player, offer);
    if (cash < cost) {
        return fmt::format("가용 현금이 부족합니다.\n필요 {} / 보유 {}", MoneyText(cost),
                           MoneyText(cash));
    }
    if (room < impact) {
        return fmt::format("연봉 예산 여유가 부족합니다.\n필요 {} / 여유 {}", MoneyText(impact),
                           MoneyText(room));
    }
    return {};
}

std::string OfferBudgetPreviewText(const PlayerData& player, const PendingOfferData& offer) {
    const auto [cash, cost, room, impact] = BudgetFor(player, offer);
    // The verdict also covers the draft pick, so it can ask for another look even when both
    // amounts fit.
    return fmt::format("가용 현금 {} / 연봉 여유 {}\n이번 제안: 즉시 현금 {} / 연봉 영향 {}\n{}",
                       MoneyText(cash), MoneyText(room), MoneyText(cost), MoneyText(impact),
                       OfferBudgetProblem(player, offer).empty() ? "제안 가능" : "예산 확인 필요");
}

bool SpendOfferBudget(const PlayerData& player, const PendingOfferData& offer) {
    // The check runs first and short-circuits, so no cash leaves the club when there is a problem.
    return OfferBudgetProblem(player, offer).empty() &&
           SeasonSimulationStore::SpendTeamCash(OfferPayingTeamId(offer),
                                                OfferImmediateCashCost(offer));
}

// Returns the offer's cost without checking that it was ever paid, so the caller must have spent
// it and must refund it once.
void RefundOfferBudget(const PendingOfferData& offer) {
    SeasonSimulationStore::RefundTeamCash(OfferPayingTeamId(offer), OfferImmediateCashCost(offer),
                                          "무산된 트레이드 환불");
}

void PayTradeCashToSeller(const PendingOfferData& offer) {
    // A contract's cost is a signing bonus, which would otherwise be booked as transfer revenue.
    if (!IsPendingTradeOffer(offer)) return;
    SeasonSimulationStore::AddPlayerTransferRevenue(offer.toTeamId, OfferImmediateCashCost(offer));
}

}  // namespace FreshLobbyRuntime
