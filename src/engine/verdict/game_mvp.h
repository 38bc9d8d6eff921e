#pragma once

#include <string>

#include "season/records/game_box_score.h"

// The decisions count toward the award, so assign them first.
namespace SeasonSimulationStore {

/// The game's most valuable player; 0 when nobody played.
int SelectGameMvpPlayerId(const GameBoxScore& box);
/// His game in a few words, as in "6.2이닝 2자책 7K" or "3안타 1홈런"; empty without a line.
std::string BuildGameMvpSummary(const GameBoxScore& box, int mvpPlayerId);
/// "6" for eighteen outs and "6.2" for twenty.
std::string InningsFromOuts(int outs);

}  // namespace SeasonSimulationStore
