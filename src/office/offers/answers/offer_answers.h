#pragma once

#include <string_view>

#include "office/notice.h"
#include "office/offers/offer_record.h"

/// The other side's answers to the user's offers, and the user's to a player's counter offer.
namespace FreshLobbyRuntime {

/// Has the offer answered, pays for and carries out what is accepted, and reports the result.
void AnswerOffer(const PlayerRef& target, PendingOfferData& offer);

/// Answers every formal offer that has waited two days. One that events have overtaken lapses,
/// and so does a counter offer that no longer stands.
void ProcessPendingOfferResponses();

/// Signs the player on his own terms, if they still stand and the club can meet them.
Notice AcceptCounterOfferFromNews(std::string_view offerId);

Notice DeclineCounterOfferFromNews(std::string_view offerId);

/// Whether the offer is a player's counter offer, waiting for the manager's answer.
bool IsCounterOffer(const PendingOfferData& offer);

}  // namespace FreshLobbyRuntime
