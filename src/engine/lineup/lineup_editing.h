#pragma once

#include <string>
#include <string_view>

#include "data/records/player_data.h"

/// The lists of the lineup editor besides the nine.
enum class BatterList { Bench, SecondTeam };

// What a drop in the lineup editor does to the user's club. Run `EnsureLineupState` (for pitchers,
// `EnsurePitcherState`) first. A player who is unknown or of the wrong kind is ignored. Those that
// return a text can be refused for a full first team: it is the notice to show, else empty.
namespace FreshLobbyRuntime {

/// The most players on the first team, pitchers included.
inline constexpr int kFirstTeamEntryLimit = 28;
bool IsFirstTeamFull();

/// A batter on a fielding position: he trades places with its holder.
std::string AssignBatterPosition(int playerId, std::string_view position);
/// A batter on a batting slot (0 to 8), which shows `outgoingPlayerId` or 0.
std::string SwapBatterIntoStarterSlot(int incomingPlayerId, int outgoingPlayerId, int battingIndex);
/// A batter on a list, onto the row of `targetPlayerId` or with 0 onto none.
std::string SwapBatterRosterSlots(int draggedPlayerId, int targetPlayerId, BatterList targetList);
/// A pitcher on a rotation slot.
void AssignStarterPitcher(int playerId, int index);

/// Moves a first-team batter into one of the nine slots; its holder takes his old place.
void MoveBattingOrder(int playerId, int index);
/// Sends a batter to the end of the bench or down to the second team, leaving his place vacant.
std::string MoveBatterToRoster(int playerId, BatterList targetList);
/// Exchanges two batters' levels; the promoted one joins the end of the bench.
void SwapFirstAndSecondTeamPlayers(PlayerData& firstTeamPlayer, PlayerData& secondTeamPlayer);
/// Promotes a batter if there is room, and tells whether he is on the first team now.
bool EnsureBatterFirstTeam(int playerId);

}  // namespace FreshLobbyRuntime
