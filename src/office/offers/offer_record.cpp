/*
 * Answers questions about a single offer from its status, kind, date and clubs, and picks the kind
 * of a new offer from the player's standing. Nothing here changes a record.
 */
#include "office/offers/offer_record.h"

#include <algorithm>

#include "core/date_time.h"
#include "core/text.h"
#include "data/localization.h"
#include "office/offers/market/market_status.h"
#include "season/clock.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {

bool IsPendingOfferStatus(std::string_view status) {
    return status.empty() || status == offer_status::kUnderReview;
}

bool IsPendingTradeOffer(const PendingOfferData& offer) {
    // The trade kinds in `offer_kind` all carry this word, so one search covers proposals, drafts
    // and other clubs' offers.
    return ContainsText(offer.kind, "트레이드");
}

// The statuses are compared as views, which look at the length first: the daily checks ask this
// of every open offer.
bool IsTradeApprovalPending(const PendingOfferData& offer) {
    return std::string_view(offer.status) == offer_status::kAwaitingFinalApproval &&
           IsPendingTradeOffer(offer);
}

bool IsTradeArrivalScheduled(const PendingOfferData& offer) {
    return std::string_view(offer.status) == offer_status::kJoining && IsPendingTradeOffer(offer);
}

bool NamesDraftPick(std::string_view label) {
    return !label.empty() && label != kNoDraftPick;
}

int OfferDaysSinceSent(const PendingOfferData& offer) {
    const auto sent = DateTime::ParseKey(offer.sentDateKey);
    // A date key that can't be parsed counts as 0 days, and so does a date later than today.
    return sent ? std::max(0, DaysBetween(*sent, SeasonSimulationStore::Today())) : 0;
}

int OfferPayingTeamId(const PendingOfferData& offer) {
    // A `fromTeamId` of 0 or less stands for the user's club.
    return offer.fromTeamId > 0 ? offer.fromTeamId : SelectedTeamId();
}

std::string OfferKindLabel(const PlayerRef& player) {
    // Without a player the result is only a title, none of the kinds in `offer_kind`.
    if (!player) return T("제안서 작성");
    if (IsOwnPlayer(*player)) return T(offer_kind::kRenewalTalks);
    return T(IsFreeAgentPlayer(*player) ? offer_kind::kContract : offer_kind::kTradeProposal);
}

}  // namespace FreshLobbyRuntime
