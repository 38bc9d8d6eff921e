#pragma once

#include <vector>

#include "core/ref.h"
#include "data/records/player_data.h"

// Every game, watched or not, takes its batters and its starters from here.
namespace FreshLobbyRuntime {

/// True for every club but the user's, and for his too while he is away and has left it so.
bool ShouldUseHeadCoachAiLineup(int teamId);

/// Today's batters in batting order, as copies whose `position` is where they play. The user's own
/// choice comes up short when he has fewer than nine fit batters; a head coach fields whoever he
/// has.
RefList<PlayerData> GetGameLineup(int teamId);

/// Drops pitchers and repeats from a proposed lineup and fills it up to nine.
RefList<PlayerData> CompleteGameLineup(int teamId, const RefList<PlayerData>& teamPlayers,
                                       const RefList<PlayerData>& proposed);

/// The roster record of today's starter. Null when no pitcher is fit, or when the user's scheduled
/// starter cannot pitch and he has to name another himself.
PlayerRef GetGameStartingPitcher(int teamId);

/// Who starts in place of the scheduled pitcher, from outside the rotation if possible; or null.
PlayerRef PickReplacementStarter(const RefList<PlayerData>& availablePitchers,
                                 const std::vector<int>& rotationIds, int unavailablePlayerId);

}  // namespace FreshLobbyRuntime
