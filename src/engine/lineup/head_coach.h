#pragma once

#include <string_view>

#include "core/ref.h"
#include "data/records/player_data.h"

/// The head coach's choice of who plays.
namespace HeadCoachAIService {

/// Up to nine uninjured batters in batting order, as copies whose `position` is where they play.
RefList<PlayerData> BuildGameLineup(int teamId, const RefList<PlayerData>& availablePlayers);
/// How used the player is to a position, from 4 for his own down to -8 for an unlisted one.
float PositionFamiliarity(const PlayerData& player, std::string_view position);
/// The five best uninjured starters, weighing how fresh they are.
RefList<PlayerData> BuildPitcherRotation(int teamId, const RefList<PlayerData>& availablePlayers);
/// Whose turn it is in that rotation; null without pitchers.
PlayerRef PickStartingPitcher(int teamId, const RefList<PlayerData>& availablePlayers,
                              int rotationIndex);

}  // namespace HeadCoachAIService
