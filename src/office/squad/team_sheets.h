#pragma once

#include "core/ref.h"
#include "data/records/player_data.h"

/// A club's pitchers as its sheet lists them.
struct PitchingSheet {
    RefList<PlayerData> starters;
    RefList<PlayerData> bullpen;
};

// Who stands where on a club's sheet.
namespace FreshLobbyRuntime {

/// The user's nine batting slots, null where one is empty, then his bench and his second team.
RefList<PlayerData> BattingListRows();
/// His first-team pitchers outside the rotation: the best first, but closers last.
RefList<PlayerData> BullpenListRows();
/// His first-team pitcher who is best suited to start, or null.
PlayerRef BestSuitedStarter();

/// The nine that any club's first team would field, as copies that carry their fielding position.
RefList<PlayerData> ExpectedLineup(int teamId);
/// All of any club's pitchers by their own roles, the best first.
PitchingSheet PitchersByRole(int teamId);

/// His dots in his own pitching role.
float OwnRoleDots(const PlayerData& pitcher);

}  // namespace FreshLobbyRuntime
