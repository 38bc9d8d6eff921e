#pragma once

#include <string>
#include <string_view>

#include "office/notice.h"
#include "office/offers/offer_record.h"

/// Other clubs' proposals for the user's players. One that he approves takes effect the next day.
namespace FreshLobbyRuntime {

/// Makes sure that every proposal waiting for him has an article to answer it from.
void QueuePendingTradeApprovalNews();

Notice ApprovePendingTrade(std::string_view offerId);
Notice DeclinePendingTrade(std::string_view offerId);

/// The day on which the trade takes effect, or would if it were approved now.
std::string TradeCompletionDateText(const PendingOfferData& offer);

/// Moves the players of every approved trade whose day has come.
void ProcessScheduledTradeArrivals();

}  // namespace FreshLobbyRuntime
