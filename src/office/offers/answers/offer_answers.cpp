#include "office/offers/answers/offer_answers.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "core/lists.h"
#include "core/numbers.h"
#include "data/records/roster_levels.h"
#include "office/offers/deals/accepted_deals.h"
#include "office/offers/deals/foreign_limit.h"
#include "office/offers/editor/offer_submission.h"
#include "office/offers/market/market_status.h"
#include "office/offers/offer_inbox.h"
#include "office/offers/offer_news.h"
#include "office/offers/value/contract_demand.h"
#include "office/offers/value/offer_budget.h"
#include "office/offers/value/trade_value.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr int kDaysToAnswer = 2;
constexpr char kNoCounterOffer[] = "처리할 역제안을 확인할 수 없습니다.";
constexpr char kOvertaken[] = "선수나 구단의 상황이 달라져 제안이 철회됐습니다.";
constexpr char kPlayerGone[] = "대상 선수를 찾을 수 없어 역제안을 처리하지 못했습니다.";

/// Closes a deal that the other side has agreed to, and gives the status that it ends with.
std::string_view CloseDeal(const PlayerRef& target, PendingOfferData& offer) {
    offer.responseReason = OfferForeignPlayerLimitProblem(*target, offer);
    if (!offer.responseReason.empty()) return offer_status::kOverForeignLimit;
    if (!SpendOfferBudget(*target, offer)) return offer_status::kOverBudget;

    if (!IsTradeOfferPlayer(*target)) {
        ApplyAcceptedContractOffer(target, offer);
        return offer_status::kAgreed;
    }
    if (!ApplyAcceptedTradeOffer(BuildTradeOfferFromPending(offer))) {
        RefundOfferBudget(offer);
        offer.responseReason = "거래를 진행할 수 없어 무산됐습니다. 지출한 현금은 돌려받았습니다.";
        return offer_status::kFailed;
    }
    PayTradeCashToSeller(offer);
    return offer_status::kAgreed;
}

/// Whether the offer has lost its point since it was sent.
bool IsOvertaken(const PlayerData& target, const PendingOfferData& offer) {
    if (OfferPayingTeamId(offer) != SelectedTeamId() || OfferLockedByRetirement(target))
        return true;
    const bool hasMoved = target.team_id != offer.toTeamId;
    return hasMoved && (IsOwnPlayer(target) || IsPendingTradeOffer(offer));
}

/// For each player whom the user's club has signed, the day on which the latest of those deals
/// completes. Taken once for all the counter offers of a day: each would read the whole box.
using SigningCompletions = std::unordered_map<int, std::string>;

SigningCompletions LatestSigningCompletions() {
    SigningCompletions completions;
    for (const OfferRef& other : PendingOfferInbox()) {
        if (other->status != offer_status::kAgreed || other->kind == offer_kind::kRelease) continue;
        std::string& latest = completions[other->targetPlayerId];
        latest = std::max(latest, other->completionDateKey);
    }
    return completions;
}

bool HasSignedForUserSince(const SigningCompletions& completions, const PlayerData& target,
                           std::string_view dateKey) {
    const auto found = completions.find(target.id);
    return found != completions.end() && found->second >= dateKey;
}

/// A free agent may have signed elsewhere and be back on the market, with that contract served.
bool HasServedContractSince(const PlayerData& target, DateTime date) {
    if (target.roster_level != RosterLevels::kFreeAgent || target.contract_until_year <= 0)
        return false;
    const DateTime expiry = SeasonSimulationStore::SeasonEndDate(target.contract_until_year);
    return date <= expiry && expiry < SeasonSimulationStore::Today();
}

bool CounterOfferStands(const SigningCompletions& completions, const PlayerData& target,
                        const PendingOfferData& offer) {
    const bool isWhereHeWas = target.team_id == offer.toTeamId && !IsTradeOfferPlayer(target);
    return isWhereHeWas && !IsOvertaken(target, offer) &&
           !HasSignedForUserSince(completions, target, offer.sentDateKey) &&
           !HasServedContractSince(target, DateTime::FromKey(offer.sentDateKey));
}

PendingOfferData OnPlayersTerms(const PlayerData& target, PendingOfferData offer) {
    offer.salaryMillion = std::max(kMinimumContractSalaryMillion, offer.counterSalaryMillion);
    offer.baseSalaryMillion = offer.salaryMillion;
    offer.signingBonusMillion = std::max(0, offer.counterSigningBonusMillion);
    offer.contractYears =
        Clamp(offer.counterContractYears, kMinimumContractYears, kLongestOfferYears);
    offer.counterSalaryMillion = offer.counterSigningBonusMillion = offer.counterContractYears = 0;
    offer.responseReason.clear();
    offer.summary = OfferSummaryText(target, offer);
    return offer;
}

OfferRef OpenCounterOffer(std::string_view offerId) {
    const OfferRef offer = CurrentOfferById(offerId);
    return offer && offer->status == offer_status::kCountered ? offer : nullptr;
}

/// Whether the other side has yet to answer the offer.
bool AwaitsAnswer(const PendingOfferData& offer) {
    return offer.targetPlayerId > 0 && IsPendingOfferStatus(offer.status);
}

void LetLapse(PendingOfferData& offer, std::string_view reason = {}) {
    offer.responseReason = reason;
    SettleOffer(offer, offer_status::kLapsed);
}

/// Withdraws a counter offer that no longer stands, and tells why; empty while it stands. A player
/// who retires or leaves the league takes his records out of the log, but the box keeps its
/// counter offer to him.
std::string_view WithdrawIfOvertaken(PendingOfferData& offer,
                                     const SigningCompletions& completions) {
    const PlayerRef target = PlayerByAnyId(offer.targetPlayerId);
    if (!target) {
        LetLapse(offer);
        return kPlayerGone;
    }
    if (!CounterOfferStands(completions, *target, offer)) {
        LetLapse(offer, kOvertaken);
        return kOvertaken;
    }
    return {};
}

/// A counter offer asks for its answer for as long as it stands, and not a day longer.
void WithdrawOvertakenCounterOffers() {
    const RefList<PendingOfferData> counterOffers(OpenOffersWhere(IsCounterOffer));
    if (counterOffers.empty()) return;
    // Letting a counter offer lapse settles no signing, so the completions hold for the day.
    const SigningCompletions completions = LatestSigningCompletions();
    for (const OfferRef& offer : counterOffers) WithdrawIfOvertaken(*offer, completions);
}

}  // namespace

bool IsCounterOffer(const PendingOfferData& offer) {
    return offer.status == offer_status::kCountered;
}

void AnswerOffer(const PlayerRef& target, PendingOfferData& offer) {
    if (OfferAccepted(*target, offer)) {
        offer.status = CloseDeal(target, offer);
    } else if (!IsTradeOfferPlayer(*target) &&
               EvaluateOffer(*target, offer) == OfferEvaluation::Counter) {
        SetCounterOffer(*target, offer);
    } else {
        offer.status = offer_status::kRefused;
    }
    PersistPendingOffer(offer);
    AddOfferNews(offer, OfferStage::Result);
}

void ProcessPendingOfferResponses() {
    SyncPendingOfferInboxFromStore();
    const auto isDue = [](const OfferRef& offer) {
        return OfferDaysSinceSent(*offer) >= kDaysToAnswer;
    };
    for (const OfferRef& offer : Filter(OpenOffersWhere(AwaitsAnswer), isDue)) {
        const PlayerRef target = PlayerByAnyId(offer->targetPlayerId);
        if (!target) {
            LetLapse(*offer);
        } else if (IsOvertaken(*target, *offer)) {
            LetLapse(*offer, kOvertaken);
        } else {
            AnswerOffer(target, *offer);
        }
    }
    WithdrawOvertakenCounterOffers();
}

Notice AcceptCounterOfferFromNews(std::string_view offerId) {
    const OfferRef offer = OpenCounterOffer(offerId);
    if (!offer) return Notice::Refusal(kNoCounterOffer);
    if (const std::string_view why = WithdrawIfOvertaken(*offer, LatestSigningCompletions());
        !why.empty())
        return Notice::Outcome(std::string(why));
    const PlayerRef target = PlayerByAnyId(offer->targetPlayerId);

    // A refusal must leave his terms in the record for the next attempt.
    const PendingOfferData deal = OnPlayersTerms(*target, *offer);
    if (std::string problem = ContractForeignPlayerLimitProblem(*target, deal); !problem.empty())
        return Notice::Refusal(problem);
    if (std::string problem = OfferBudgetProblem(*target, deal); !problem.empty())
        return Notice::Refusal(problem);
    if (!SpendOfferBudget(*target, deal))
        return Notice::Refusal("예산 부족으로 계약을 체결할 수 없습니다.");

    *offer = deal;
    const bool sentDown = ApplyAcceptedContractOffer(target, *offer);
    SettleOffer(*offer, offer_status::kAgreed);
    std::string text = "역제안을 수용해 계약을 체결했습니다.";
    if (sentDown) text += "\n1군 엔트리가 가득 차 2군에 등록했습니다.";
    return Notice::Outcome(text);
}

Notice DeclineCounterOfferFromNews(std::string_view offerId) {
    const OfferRef offer = OpenCounterOffer(offerId);
    if (!offer) return Notice::Refusal(kNoCounterOffer);
    offer->responseReason = "구단이 역제안을 수용하지 않았습니다.";
    SettleOffer(*offer, offer_status::kWithdrawnByClub);
    return Notice::Outcome("역제안을 포기했습니다.");
}

}  // namespace FreshLobbyRuntime
