/*
 * Builds a trade from the flat fields of an offer and lets others read it back as a list of
 * resources. The factories make one resource each, with only the field of its type filled in, and
 * the readers go by type, so the order of the list carries no meaning for them.
 */
#include "office/offers/deals/trade_offer.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "office/offers/value/trade_value.h"
#include "season/lookups/money_text.h"

TradeOfferResource TradeOfferResource::Player(int playerId) {
    return {.type = TradeOfferResourceType::Player, .playerId = playerId};
}

TradeOfferResource TradeOfferResource::DraftPick(std::string label) {
    return {.type = TradeOfferResourceType::DraftPick, .draftPickLabel = std::move(label)};
}

// An amount outside the range is moved to the nearer limit, not refused.
TradeOfferResource TradeOfferResource::Cash(int cashMillion) {
    return {.type = TradeOfferResourceType::Cash,
            .cashMillion = Clamp(cashMillion, FreshLobbyRuntime::kTradeCashMinMillion,
                                 FreshLobbyRuntime::kTradeCashMaxMillion)};
}

std::vector<int> TradeOfferData::OutgoingPlayerIds() const {
    std::vector<int> playerIds;
    for (const TradeOfferResource& resource : resources) {
        // Empty player slots are skipped and repeats dropped: ids 7, 0, 7 and 9 give 7 and 9.
        if (resource.type == TradeOfferResourceType::Player && resource.playerId > 0)
            AddUnique(playerIds, resource.playerId);
    }
    return playerIds;
}

const TradeOfferResource* TradeOfferData::Find(TradeOfferResourceType type) const {
    // The pointer leads into `resources`, so it must not be kept once that list changes.
    return FindWhere(resources,
                     [type](const TradeOfferResource& resource) { return resource.type == type; });
}

namespace FreshLobbyRuntime {

TradeOfferData BuildTradeOfferFromPending(const PendingOfferData& offer) {
    TradeOfferData trade{.targetPlayerId = offer.targetPlayerId,
                         .fromTeamId = offer.fromTeamId,
                         .toTeamId = offer.toTeamId,
                         .resources = Map(offer.outgoingPlayerIds, TradeOfferResource::Player)};
    if (NamesDraftPick(offer.draftPickLabel))
        trade.resources.push_back(TradeOfferResource::DraftPick(offer.draftPickLabel));
    // The test comes before Cash, which clamps the amount. Without it a trade with no cash would
    // still carry a cash resource and show it in the summary.
    if (offer.cashMillion > 0)
        trade.resources.push_back(TradeOfferResource::Cash(offer.cashMillion));
    return trade;
}

std::string TradeOfferResourceSummary(const TradeOfferData& trade) {
    // Players come first, then the pick, then the cash, whatever their order in the trade. A trade
    // that gives nothing yields an empty text.
    std::vector<std::string> pieces;
    if (const int players = Count(trade.OutgoingPlayerIds()); players > 0)
        pieces.push_back(fmt::format("선수 {}명", players));
    if (const auto* pick = trade.Find(TradeOfferResourceType::DraftPick))
        pieces.push_back(pick->draftPickLabel);
    if (const auto* cash = trade.Find(TradeOfferResourceType::Cash))
        pieces.push_back("현금 " + MoneyText(cash->cashMillion));
    return Join(pieces, " / ");
}

}  // namespace FreshLobbyRuntime
