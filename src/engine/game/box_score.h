#pragma once

#include <vector>

#include "season/records/game_box_score.h"

namespace SeasonSimulationStore {

/// The batter's line, made when missing. Players without an id share one.
BattingLine& Batting(GameBoxScore& box, int playerId);
/// The pitcher's line, made with one game when missing. Players without an id share one.
PitchingLine& Pitching(GameBoxScore& box, int playerId);
/// The club's runs minus its opponent's.
int ScoreDiff(const GameBoxScore& box, int teamId);
/// Everybody who played, once each: the batters as they appeared, then the pitchers.
std::vector<int> ParticipantIds(const GameBoxScore& box);

}  // namespace SeasonSimulationStore
