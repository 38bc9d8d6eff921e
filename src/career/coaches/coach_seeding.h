#pragma once

namespace SeasonSimulationStore {

/// When the league has no free coach left, adds two new ones for each of the market's roles.
void EnsureCoachMarketInitialized();

}  // namespace SeasonSimulationStore
