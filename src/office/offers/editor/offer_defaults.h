#pragma once

#include <span>
#include <string>

#include "data/records/player_data.h"

/// The terms that a new offer starts from. Amounts are multiples of ten million won.
namespace FreshLobbyRuntime {

int DefaultOfferCashMillion(const PlayerData& player);
int DefaultOfferSalaryMillion(const PlayerData& player);
int DefaultOfferSigningBonusMillion(const PlayerData& player);

/// The bonus clauses that make sense for a pitcher or for a batter.
std::span<const IncentiveType> EligibleIncentiveTypes(const PlayerData& player);
float DefaultIncentiveThreshold(IncentiveType type);
std::string IncentiveTypeText(IncentiveType type);

}  // namespace FreshLobbyRuntime
