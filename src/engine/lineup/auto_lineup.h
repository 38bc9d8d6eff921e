#pragma once

#include <string_view>
#include <vector>

#include "core/ref.h"
#include "data/records/player_data.h"
#include "engine/lineup/picking.h"

// A nine and a rotation chosen by ratings alone, with no coach and, unless asked, no regard for
// fitness.
namespace FreshLobbyRuntime {

/// The batter as a game sees him: a copy that carries where he plays today as its `position`, and
/// neither overalls, contract nor pitches.
PlayerRef CloneForGameLineup(const PlayerData& source, std::string_view lineupPosition);
/// A batter of the automatic nine himself, not a copy, and the place he takes in it.
struct AutoLineupSeat {
    PlayerRef batter;
    std::string_view position;
};
/// The best batter for each position, up to nine in batting order, of those who pass the test:
/// it is put only to a batter who would win a place, so that a squad of many is cheap to weigh.
std::vector<AutoLineupSeat> PickAutoGameLineup(const RefList<PlayerData>& teamPlayers,
                                               PlayTest canPlay = nullptr);
/// The same nine as game copies.
RefList<PlayerData> BuildAutoGameLineup(const RefList<PlayerData>& teamPlayers);
/// The same batters in batting order, at most nine, as their game copies would be ordered.
RefList<PlayerData> OrderAutoBattingLineup(RefList<PlayerData> batters);
/// The five best starters or, at a club that has none, the five relievers best able to start.
RefList<PlayerData> BuildAutoPitcherRotation(const RefList<PlayerData>& teamPlayers);

}  // namespace FreshLobbyRuntime
