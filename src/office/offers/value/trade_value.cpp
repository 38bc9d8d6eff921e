/*
 * Puts a price in millions of won on players, draft picks and whole trade offers, and decides
 * whether an offer is accepted. A trade passes when its cash, outgoing players and pick together
 * reach a set share of the target's market value; a player who isn't up for trade judges the offer
 * as a contract through `EvaluateOffer`.
 */
#include "office/offers/value/trade_value.h"

#include <algorithm>

#include "career/draft/pick_ownership.h"
#include "core/numbers.h"
#include "engine/ratings/position_ratings.h"
#include "office/offers/market/market_status.h"
#include "office/offers/value/contract_demand.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr int kLeastMarketValueMillion = 10;

/// A club thinks less of a player whom it is offered than of one it is asked for.
constexpr float kOfferedPlayerShare = 0.8f;
// A target valued at 2000 can be had for an offer worth 1640.
constexpr float kAskingShare = 0.82f;

float MarketAgeFactor(int age) {
    if (age < 25) return 1.28f;
    if (age < 30) return 1.12f;
    return age < 35 ? 0.92f : 0.62f;
}

float DraftPickValue(const PendingOfferData& offer) {
    if (!NamesDraftPick(offer.draftPickLabel)) return 0.0f;
    const auto pick = SeasonSimulationStore::TryResolveDraftPickLabel(offer.draftPickLabel,
                                                                      OfferPayingTeamId(offer));
    // A label that names a pick but doesn't resolve counts as round 0 and gets the same 140 as a
    // late round.
    switch (pick ? pick->round : 0) {
        case 1:
            return 900.0f;
        case 2:
            return 520.0f;
        case 3:
            return 280.0f;
        default:
            return 140.0f;
    }
}

}  // namespace

int RoundToOfferStep(float millions) {
    return 10 * RoundToInt(millions / 10.0f);
}

// The floor keeps small amounts from rounding down to 0: 4 gives 10, and 47 gives 50.
int OfferAmountNear(float millions) {
    return std::max(10, RoundToOfferStep(millions));
}

int ClampTradeCash(int millions) {
    return RoundToOfferStep(Clamp(millions, kTradeCashMinMillion, kTradeCashMaxMillion));
}

int PlayerMarketValueMillion(const PlayerData& player) {
    const float rating = std::max(45.0f, PositionPerformanceRating(player));
    // A rating of 68 is worth 2.8 salaries, so a 27-year-old on 500 comes to 1400 * 1.12 = 1568.
    const float salariesWorth = (rating - 50.0f) / 18.0f + 1.8f;
    return RoundToInt(MarketAgeFactor(player.age) *
                      (salariesWorth * std::max(30, player.salary_million_krw)));
}

// Cash of 300, a player worth 1000 and a second-round pick make 300 + 800 + 520 = 1620.
float TradeOfferValue(const PendingOfferData& offer) {
    float value = std::max(0, offer.cashMillion);
    for (const int playerId : offer.outgoingPlayerIds) {
        const PlayerRef player = PlayerByAnyId(playerId);
        value += kOfferedPlayerShare *
                 (player ? PlayerMarketValueMillion(*player) : kLeastMarketValueMillion);
    }
    return value + DraftPickValue(offer);
}

bool OfferAccepted(const PlayerData& player, const PendingOfferData& offer) {
    if (!IsTradeOfferPlayer(player)) return EvaluateOffer(player, offer) == OfferEvaluation::Accept;
    return TradeOfferValue(offer) >= kAskingShare * PlayerMarketValueMillion(player);
}

}  // namespace FreshLobbyRuntime
