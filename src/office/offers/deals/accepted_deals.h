#pragma once

#include "office/offers/deals/trade_offer.h"

/// Carrying out a deal that is agreed and paid for. Whoever it moves sits out today's game, and the
/// offer editor forgets its terms, which may name players and picks that are gone.
namespace FreshLobbyRuntime {

/// Moves the players and the pick; false, with nothing changed, unless every player is where the
/// trade expects him. Applying a trade a second time is harmless.
bool ApplyAcceptedTradeOffer(const TradeOfferData& trade);

ContractTerms ContractTermsFromOffer(const PendingOfferData& offer);

/// Signs the player and dates the offer's completion. Tells whether he had to start on the second
/// team because the first was full.
bool ApplyAcceptedContractOffer(const PlayerRef& player, PendingOfferData& offer);

}  // namespace FreshLobbyRuntime
