#pragma once

namespace FreshLobbyRuntime {

/// Compares a dragged player with the one he would replace, if those are two batters or two
/// pitchers of the user's club. The pop-up lets the pointer through.
void ShowTeamManagementDragComparison(int incomingPlayerId, int currentPlayerId);
void HideTeamManagementDragComparison();

}  // namespace FreshLobbyRuntime
