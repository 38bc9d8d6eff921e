#pragma once

namespace FreshLobbyRuntime {

/// Saves the career under a name of the player's choice.
void OpenManualSaveModal();

}  // namespace FreshLobbyRuntime
