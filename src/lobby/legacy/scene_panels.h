#pragma once

namespace legacy {

class LobbyController;

/// Builds the scene's own panels, all hidden and empty, and the host that switches between them.
LobbyController& BuildScenePanels();

}  // namespace legacy

/// Enters the lobby scene: its own panels, then the lobby that takes their place.
void BuildLobbyScene();
