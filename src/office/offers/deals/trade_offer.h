#pragma once

#include <string>
#include <vector>

#include "office/offers/offer_record.h"

enum class TradeOfferResourceType { Player, DraftPick, Cash };

/// One thing that a club gives in a trade.
struct TradeOfferResource {
    TradeOfferResourceType type = TradeOfferResourceType::Player;
    int playerId = 0;
    std::string draftPickLabel;
    int cashMillion = 0;

    static TradeOfferResource Player(int playerId);
    static TradeOfferResource DraftPick(std::string label);
    /// The amount is kept within the limits of trade cash.
    static TradeOfferResource Cash(int cashMillion);
};

/// A trade: `fromTeamId` gives the resources to `toTeamId` for the target.
struct TradeOfferData {
    int targetPlayerId = 0;
    int fromTeamId = 0;
    int toTeamId = 0;
    std::vector<TradeOfferResource> resources;

    bool NamesAllParties() const { return targetPlayerId > 0 && fromTeamId > 0 && toTeamId > 0; }

    /// The players who go to `toTeamId`, each once.
    std::vector<int> OutgoingPlayerIds() const;

    /// The first resource of that type, or null.
    const TradeOfferResource* Find(TradeOfferResourceType type) const;
};

namespace FreshLobbyRuntime {

/// The trade that an offer stands for.
TradeOfferData BuildTradeOfferFromPending(const PendingOfferData& offer);

/// What is given, in one line.
std::string TradeOfferResourceSummary(const TradeOfferData& trade);

}  // namespace FreshLobbyRuntime
