/*
 * Turns the editor's terms into an offer record and submits it by one of two routes. Both first
 * pass through one registration step, which checks the player, builds the record, checks that, and
 * only then puts it in the negotiation box, so a refusal leaves the box untouched. One route then
 * stores the offer and posts news to await an answer; the other has it answered at once and words
 * the result from the status it ends with.
 */
#include "office/offers/editor/offer_submission.h"

#include <fmt/format.h>

#include "career/rollover/retirement.h"
#include "core/result.h"
#include "office/offers/answers/offer_answers.h"
#include "office/offers/deals/foreign_limit.h"
#include "office/offers/editor/offer_editor.h"
#include "office/offers/market/market_status.h"
#include "office/offers/offer_inbox.h"
#include "office/offers/offer_news.h"
#include "office/offers/value/offer_budget.h"
#include "office/offers/value/trade_value.h"
#include "season/clock.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/money_text.h"

namespace FreshLobbyRuntime {
namespace {

/// Puts the editor's offer into the negotiation box, or gives the first objection to it.
Result<OfferRef> RegisterCurrentOffer(const PlayerRef& player) {
    // A null player skips this test and gets its message from the target check below.
    if (player && OfferLockedByRetirement(*player)) {
        return Failure{SeasonSimulationStore::RetirementAnnouncementStatusText(player->id)};
    }
    // This has to pass before the offer is built, because BuildPendingOffer dereferences the
    // player.
    if (std::string problem = OfferTargetProblem(player); !problem.empty()) return Failure{problem};

    // The budget and foreign-player checks judge a finished record, so it is built first. It is in
    // no list yet, and a refusal simply drops it.
    const OfferRef offer = MakeRef(BuildPendingOffer(player));
    if (std::string problem = OfferBudgetProblem(*player, *offer); !problem.empty())
        return Failure{problem};
    if (std::string problem = OfferForeignPlayerLimitProblem(*player, *offer); !problem.empty())
        return Failure{problem};

    // From here on nothing can refuse the offer. The caller receives the same reference that the
    // box was given.
    PendingOfferInbox().AddFirst(offer);
    AddOfferTargetToRecruitmentFocus(*player);
    return offer;
}

std::string TradeAnswerText(const PendingOfferData& offer) {
    if (offer.status == offer_status::kOverBudget) return "예산 부족으로 트레이드가 무산됐습니다.";
    if (offer.status == offer_status::kFailed) {
        return "거래를 진행할 수 없어 트레이드가 무산됐습니다.\n지출한 현금은 돌려받았습니다.";
    }
    // Only a completed or a refused trade lists its cards; the two outcomes above return before
    // the summary is built. Any status other than those named reads as a refusal.
    const std::string cards = TradeOfferResourceSummary(BuildTradeOfferFromPending(offer));
    if (offer.status == offer_status::kAgreed)
        return "트레이드가 성사됐습니다.\n거래 카드: " + cards;
    return "상대 구단이 제안을 거절했습니다.\n거래 카드: " + cards;
}

std::string ContractAnswerText(const PendingOfferData& offer) {
    // Every status not named here, a failed deal included, reads as a plain rejection.
    if (offer.status == offer_status::kAgreed) return "계약이 성사됐습니다.";
    if (offer.status == offer_status::kCountered) return "선수가 계약 조건을 역제안했습니다.";
    if (offer.status == offer_status::kOverBudget) return "예산 부족으로 계약이 무산됐습니다.";
    return "제안이 거절됐습니다.";
}

}  // namespace

bool OfferLockedByRetirement(const PlayerData& player) {
    return SeasonSimulationStore::IsRetirementAnnounced(player.id);
}

std::string OfferTargetProblem(const PlayerRef& player) {
    if (!player) return "대상 선수를 찾을 수 없습니다.";
    // A player with club id 0 passes only as a genuine free agent, so a retired one gets the
    // message below.
    if (player->team_id > 0 || IsFreeAgentPlayer(*player)) return {};
    return "이미 리그를 떠난 선수라 거래할 수 없습니다.\n해외로 이적했거나 은퇴한 선수입니다.";
}

PendingOfferData BuildPendingOffer(const PlayerRef& player) {
    const OfferEditorState& editor = OfferEditor();
    const std::string& today = SeasonSimulationStore::TodayKey();
    // The number in the id is the box's size plus one, taken before the offer is added: with four
    // offers in the box it is 5. Cash is clamped for trades only, and the one salary in the editor
    // fills both salary fields. The receiving club is 0 for a free agent.
    PendingOfferData offer{
        .id = fmt::format("offer-{}-{}-{}", today, player->id, PendingOfferInbox().size() + 1),
        .kind = OfferKindLabel(player),
        .targetPlayerId = player->id,
        .fromTeamId = SelectedTeamId(),
        .toTeamId = player->team_id,
        .cashMillion = IsTradeOfferPlayer(*player) ? ClampTradeCash(editor.offerCashMillion)
                                                   : editor.offerCashMillion,
        .salaryMillion = editor.offerSalaryMillion,
        .signingBonusMillion = editor.offerSigningBonusMillion,
        .contractYears = editor.offerContractYears,
        .baseSalaryMillion = editor.offerSalaryMillion,
        .annualRaisePercent = editor.offerAnnualRaisePercent,
        .incentives = editor.offerIncentives,
        .hasClubOption = editor.offerHasClubOption,
        .clubOptionSalaryMillion = editor.offerClubOptionSalaryMillion,
        .buyoutMillion = editor.offerBuyoutMillion,
        .optOutAfterYear = editor.offerOptOutAfterYear,
        .guaranteed = editor.offerGuaranteed,
        .draftPickLabel = editor.offerDraftPickLabel,
        .outgoingPlayerIds = editor.offerTradePlayerIds,
        .sentDateKey = today,
        .status = offer_status::kUnderReview,
    };
    // The summary reads the terms back from the record, so it must come after they are filled in.
    offer.summary = OfferSummaryText(*player, offer);
    return offer;
}

std::string OfferSummaryText(const PlayerData& player, const PendingOfferData& offer) {
    // The wording follows the player's present market status, not the kind stored in the offer.
    if (IsTradeOfferPlayer(player)) {
        return fmt::format("대상: {} / {}", player.name,
                           TradeOfferResourceSummary(BuildTradeOfferFromPending(offer)));
    }
    return fmt::format("대상: {} / {}년 / 연봉 {} / 계약금 {}", player.name, offer.contractYears,
                       MoneyText(offer.salaryMillion), MoneyText(offer.signingBonusMillion));
}

Notice SendCurrentOfferToInbox(const PlayerRef& player) {
    const Result<OfferRef> registered = RegisterCurrentOffer(player);
    if (!registered) return Notice::Refusal(registered.Error());
    const PendingOfferData& offer = **registered;
    // Registration fills only the box in memory; this hands the record to the season store as
    // well.
    PersistPendingOffer(offer);
    AddOfferNews(offer, OfferStage::Sent);
    return Notice::Outcome("정식 제안을 보냈습니다.\n협상함에 등록됨: " + offer.summary);
}

Notice ResolveCurrentOfferNow(const PlayerRef& player) {
    const Result<OfferRef> registered = RegisterCurrentOffer(player);
    if (!registered) return Notice::Refusal(registered.Error());
    // The reference is mutable because the record arrives under review and the texts below read
    // the status that it has after AnswerOffer.
    PendingOfferData& offer = **registered;
    AnswerOffer(player, offer);
    // Even a rejected offer is an outcome; a refusal notice means that the offer was never
    // registered.
    return Notice::Outcome(IsPendingTradeOffer(offer) ? TradeAnswerText(offer)
                                                      : ContractAnswerText(offer));
}

}  // namespace FreshLobbyRuntime
