#pragma once

#include "data/records/player_data.h"

namespace SeasonSimulationStore {

/// Draws an injury for a player who has none, starts it today and lowers his condition, on his
/// roster record too when he is given as a lineup's copy. The caller saves.
void CreateInjury(int teamId, PlayerData& player);
/// An injury reported by the live match. Nothing happens to a player who is injured already.
void RegisterGameInjury(int teamId, const PlayerRef& player);

}  // namespace SeasonSimulationStore
