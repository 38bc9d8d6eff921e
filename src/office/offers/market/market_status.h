#pragma once

#include <string_view>

#include "data/records/player_data.h"

/// The labels of `ScoutMarketStatus`. They are never translated.
namespace market_status {
inline constexpr char kFreeAgent[] = "FA";
inline constexpr char kReserveAbroad[] = "2군";
inline constexpr char kNone[] = "-";
}  // namespace market_status

/// Where a player stands on the market, which decides how he is negotiated for.
namespace FreshLobbyRuntime {

bool IsRetiredScoutPlayer(const PlayerData& player);

/// Whether it is a level that an unsigned player may have kept from his last club.
bool IsLegacyFreeAgentRosterLevel(std::string_view level);

/// Whether he has no club and can be signed: not retired, gone abroad or waiting for a draft.
bool IsGenuineFreeAgent(const PlayerData& player);

/// One of `market_status`.
std::string_view ScoutMarketStatus(const PlayerData& player);

/// A player of the user's club: an offer to him is a renewal.
bool IsOwnPlayer(const PlayerData& player);

/// An offer to such a player is a contract.
bool IsFreeAgentPlayer(const PlayerData& player);

/// Anybody else: an offer for him is a trade.
bool IsTradeOfferPlayer(const PlayerData& player);

}  // namespace FreshLobbyRuntime
