/*
 * Carries a proposed trade from the manager's answer to the day the players change clubs. Approval
 * checks the limits, takes the money, locks the players and stores the next day as the completion
 * date; the rosters stay untouched until the daily arrivals step finds that date reached. The
 * state between the two steps lives in the offer record, so its status decides which step may act
 * on it. A trade that cannot be carried out on its day is refunded and closed.
 */
#include "office/offers/answers/incoming_trades.h"

#include <fmt/format.h>

#include <vector>

#include "core/lists.h"
#include "data/localization.h"
#include "office/news/news_time.h"
#include "office/offers/deals/accepted_deals.h"
#include "office/offers/deals/foreign_limit.h"
#include "office/offers/deals/roster_moves.h"
#include "office/offers/offer_inbox.h"
#include "office/offers/offer_news.h"
#include "office/offers/value/offer_budget.h"
#include "season/clock.h"
#include "season/health/availability.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr char kAlreadyAnswered[] = "이미 처리된 트레이드 제안입니다.";
constexpr char kCannotPay[] = "운영비가 부족해 트레이드를 승인할 수 없습니다.";

DateTime Tomorrow() {
    return SeasonSimulationStore::Today().AddDays(1);
}

// Gives null for an unknown id as well as for an offer no longer pending, so a second click on an
// old article is refused instead of charging twice.
OfferRef TradeAwaitingApproval(std::string_view offerId) {
    const OfferRef offer = CurrentOfferById(offerId);
    return offer && IsTradeApprovalPending(*offer) ? offer : nullptr;
}

bool UserGivesTarget(const PendingOfferData& offer) {
    return offer.toTeamId == SelectedTeamId() && offer.fromTeamId != SelectedTeamId();
}

// With the user's club as 3, an offer from 7 to 3 for player 41 against player 52 gives {41}; the
// same offer sent from 3 to 7 gives {52}.
std::vector<int> PlayersLeavingUserClub(const PendingOfferData& offer) {
    if (UserGivesTarget(offer)) return {offer.targetPlayerId};
    return offer.fromTeamId == SelectedTeamId() ? offer.outgoingPlayerIds : std::vector<int>{};
}

const PlayerData& ArrivingPlayer(const PendingOfferData& offer, const PlayerData& target) {
    if (!UserGivesTarget(offer)) return target;
    for (const int playerId : offer.outgoingPlayerIds) {
        if (const PlayerRef player = PlayerById(playerId)) return *player;
    }
    return target;
}

std::string_view CounterpartSentence(const PendingOfferData& offer) {
    if (UserGivesTarget(offer))
        return " 반대급부로 우리 구단 선수도 같은 날 상대 구단으로 이동했습니다.";
    return offer.outgoingPlayerIds.empty() ? ""
                                           : " 반대급부 선수도 같은 날 상대 구단으로 이동했습니다.";
}

void AddTradeArrivalNews(const PendingOfferData& offer, const PlayerData& player) {
    // The suffix gives the arrival an id distinct from the offer's. Nine o'clock may still lie
    // ahead of the game clock, and the news lists hide articles dated after now, hence the
    // adjusted time.
    PublishFrontOfficeNews(offer.id + "-arrival", "트레이드 합류: " + player.name,
                           fmt::format("{} 선수가 오늘 {} 선수단에 합류했습니다.{}", player.name,
                                       GetTeamName(), CounterpartSentence(offer)),
                           player.id, NewsTimeNotInFuture(SeasonSimulationStore::Today().At(9)));
}

// The budget was already charged at approval, so both failures, a vanished target and a rejected
// roster move, must refund it before the offer is closed.
void CompleteTrade(PendingOfferData& offer) {
    const PlayerRef target = PlayerByAnyId(offer.targetPlayerId);
    if (!target || !ApplyAcceptedTradeOffer(BuildTradeOfferFromPending(offer))) {
        RefundOfferBudget(offer);
        SettleOffer(offer, target ? offer_status::kFailed : offer_status::kWithdrawnByClub);
        return;
    }
    // The seller is paid only once the roster move has succeeded; the failure path above refunds
    // the buyer alone.
    PayTradeCashToSeller(offer);
    ClearDepartedPlayersFromUserLineup(PlayersLeavingUserClub(offer));
    offer.status = offer_status::kAgreed;
    PersistPendingOffer(offer);
    AddTradeArrivalNews(offer, ArrivingPlayer(offer, *target));
}

}  // namespace

void QueuePendingTradeApprovalNews() {
    SyncPendingOfferInboxFromStore();
    for (const OfferRef& offer : TradesAwaitingApproval()) AddOfferNews(*offer, OfferStage::Result);
    RepairResponseNewsArticles();
}

// Each refusal comes before anything is spent or locked, so the proposal stays open for another
// try. A missing target instead closes the offer, which is why that case is an outcome.
Notice ApprovePendingTrade(std::string_view offerId) {
    const OfferRef offer = TradeAwaitingApproval(offerId);
    if (!offer) return Notice::Refusal(kAlreadyAnswered);
    const PlayerRef target = PlayerByAnyId(offer->targetPlayerId);
    if (!target) {
        SettleOffer(*offer, offer_status::kWithdrawnByClub);
        return Notice::Outcome("대상 선수를 찾을 수 없어 트레이드를 진행할 수 없습니다.");
    }
    if (std::string problem = TradeForeignPlayerLimitProblem(BuildTradeOfferFromPending(*offer));
        !problem.empty())
        return Notice::Refusal(problem);
    if (std::string problem = OfferBudgetProblem(*target, *offer); !problem.empty()) {
        return Notice::Refusal(fmt::format("{}\n{}", kCannotPay, problem));
    }
    if (!SpendOfferBudget(*target, *offer)) return Notice::Refusal(kCannotPay);

    SeasonSimulationStore::LockPlayerForTransferToday(target->id);
    for (const int playerId : offer->outgoingPlayerIds)
        SeasonSimulationStore::LockPlayerForTransferToday(playerId);
    // Must be set before the closing message, which reads the date back from the record.
    offer->completionDateKey = Tomorrow().Key();
    SettleOffer(*offer, offer_status::kJoining);
    return Notice::Outcome(
        fmt::format("트레이드를 최종 승인했습니다. 운영비가 차감됐습니다.\n{} 선수단에 합류합니다.",
                    TradeCompletionDateText(*offer)));
}

Notice DeclinePendingTrade(std::string_view offerId) {
    const OfferRef offer = TradeAwaitingApproval(offerId);
    if (!offer) return Notice::Refusal(kAlreadyAnswered);
    // No refund is due, because a trade is charged only on approval.
    SettleOffer(*offer, offer_status::kWithdrawnByClub);
    return Notice::Outcome("트레이드 진행을 철회했습니다.");
}

std::string TradeCompletionDateText(const PendingOfferData& offer) {
    return DateTime::ParseKey(offer.completionDateKey).value_or(Tomorrow()).Format(T("M월 d일"));
}

void ProcessScheduledTradeArrivals() {
    SyncPendingOfferInboxFromStore();
    const auto isDue = [](const OfferRef& offer) {
        // Compares with "up to today", so a trade whose day was skipped is still completed on the
        // next run.
        return offer->completionDateKey <= SeasonSimulationStore::TodayKey();
    };
    for (const OfferRef& offer : Filter(OpenOffersWhere(IsTradeArrivalScheduled), isDue))
        CompleteTrade(*offer);
}

}  // namespace FreshLobbyRuntime
