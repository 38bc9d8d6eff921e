#pragma once

#include <string_view>

#include "core/ref.h"
#include "data/records/player_data.h"

// A nine and a rotation chosen by ratings alone, with no coach and no regard for fitness.
namespace FreshLobbyRuntime {

/// The batter as a game sees him: a copy that carries where he plays today as its `position`, and
/// neither overalls, contract nor pitches.
PlayerRef CloneForGameLineup(const PlayerData& source, std::string_view lineupPosition);
/// The best batter for each position, as up to nine game copies in batting order.
RefList<PlayerData> BuildAutoGameLineup(const RefList<PlayerData>& teamPlayers);
/// The same players in batting order, at most nine.
RefList<PlayerData> OrderAutoBattingLineup(RefList<PlayerData> players);
/// The five best starters or, at a club that has none, the five relievers best able to start.
RefList<PlayerData> BuildAutoPitcherRotation(const RefList<PlayerData>& teamPlayers);

}  // namespace FreshLobbyRuntime
