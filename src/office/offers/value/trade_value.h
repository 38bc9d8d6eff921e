#pragma once

#include "office/offers/offer_record.h"

/// How a club answers a trade proposal. Values are in millions of won.
namespace FreshLobbyRuntime {

inline constexpr int kTradeCashStepMillion = 10;
inline constexpr int kTradeCashMinMillion = 10;
inline constexpr int kTradeCashMaxMillion = 3000;

/// The amount in the steps of ten in which offers are written.
int RoundToOfferStep(float millions);

/// The same, but at least one step.
int OfferAmountNear(float millions);

/// The nearest amount of cash that a trade may carry.
int ClampTradeCash(int millions);

int PlayerMarketValueMillion(const PlayerData& player);

/// What the cash, players and pick of the offer are worth to the target's club.
float TradeOfferValue(const PendingOfferData& offer);

/// Whether the other side, be it a club or the player himself, says yes without conditions.
bool OfferAccepted(const PlayerData& player, const PendingOfferData& offer);

}  // namespace FreshLobbyRuntime
