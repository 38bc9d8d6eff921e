#pragma once

#include "data/records/player_data.h"

// When the computer manager sends a man in from the bench, in every game, watched or simulated.
// Whether his side can then still field its places is the fielding rules' question, asked last.
namespace GameManagementAIService {

/// From the seventh inning, with the score within the margin either way.
bool IsLateAndClose(int inning, int scoreDiff, int margin);
/// Late and close within three runs: a clearly better bat hits for the batter, most of the time.
/// Rolls.
bool ShouldPinchHit(int inning, int scoreDiff, const PlayerData& batter, const PlayerData& bat);
/// Late and close within two runs: much faster legs run for the man who has just reached base.
bool IsPinchRunTime(int inning, int scoreDiff);
bool ShouldPinchRun(const PlayerData& runner, const PlayerData& legs);
/// From the eighth inning, a side that leads shores up its weakest glove.
bool IsDefensiveChangeTime(int inning, int scoreDiff);
bool ShouldChangeGlove(const PlayerData& weakest, const PlayerData& glove);

}  // namespace GameManagementAIService
