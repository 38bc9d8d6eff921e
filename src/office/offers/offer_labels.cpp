/*
 * Boils a status or kind text down to a few labels by searching it for marker words. Apart from an
 * expired contract, the status label is taken from the outcome, so the two can't disagree.
 */
#include "office/offers/offer_labels.h"

#include "core/text.h"
#include "office/offers/offer_record.h"

namespace FreshLobbyRuntime {

OfferOutcome OutcomeOfOfferStatus(std::string_view status) {
    // Tested before the failure words, so a status that holds words of both sorts counts as
    // concluded.
    if (ContainsAnyText(status, {"수락", "체결", "완료", "예정", offer_status::kAccepted})) {
        return OfferOutcome::Concluded;
    }
    const bool failed =
        ContainsAnyText(status, {"거절", "철회", "무산", offer_status::kDeclined}) ||
        IsOneOf(status, {offer_status::kOverBudget, offer_status::kOverForeignLimit,
                         offer_status::kFailed, offer_status::kFaOtherTeamSigned});
    return failed ? OfferOutcome::Failed : OfferOutcome::Open;
}

std::string_view OperationsOfferStatusLabel(std::string_view status) {
    // Nobody is negotiating over a contract that has run out, nor has anybody signed or refused.
    if (status == offer_status::kFaConverted) return offer_status::kFaConverted;
    // Indexed by `OfferOutcome`, so the labels must keep its order: Open, Concluded, Failed.
    constexpr std::string_view kByOutcome[] = {"협상 중", "체결", "거절"};
    return kByOutcome[static_cast<int>(OutcomeOfOfferStatus(status))];
}

std::string_view OperationsOfferKindLabel(std::string_view kind) {
    if (ContainsAnyText(kind, {offer_kind::kTrade, "트레이드"})) return "트레이드";
    // Must come before the contract test: "재계약 협상" also contains "계약" and would otherwise be
    // labelled an FA contract.
    if (ContainsAnyText(kind, {offer_kind::kRenewal, "재계약"})) return "재계약";
    if (ContainsAnyText(kind, {offer_kind::kFreeAgent, offer_kind::kContract})) return "FA 계약";
    if (ContainsText(kind, "overseas")) return "해외 이적";
    return kind == offer_kind::kRelease ? "방출" : "영입 제안";
}

}  // namespace FreshLobbyRuntime
