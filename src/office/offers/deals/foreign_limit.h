#pragma once

#include <string>

#include "office/offers/deals/trade_offer.h"

/// The league's limit on foreign players. Each test gives its objection, or an empty text. A club
/// that is already over the limit may still make a deal that does not add to its count.
namespace FreshLobbyRuntime {

inline constexpr int kForeignPlayerLimit = 3;

/// The foreigners of a club of the active league, by name.
RefList<PlayerData> ForeignPlayersOfTeam(int teamId);
int CountForeignPlayers(int teamId);

/// Tests both clubs, counting approved trades as already made.
std::string TradeForeignPlayerLimitProblem(const TradeOfferData& trade);

std::string ContractForeignPlayerLimitProblem(const PlayerData& player,
                                              const PendingOfferData& offer);

/// Whichever of the two applies to the player.
std::string OfferForeignPlayerLimitProblem(const PlayerData& player, const PendingOfferData& offer);

}  // namespace FreshLobbyRuntime
