#pragma once

namespace FreshLobbyRuntime {

/// Turns the lobby scene into the running lobby, on its home page. Whatever panels the scene
/// brought along are removed.
void Build();

}  // namespace FreshLobbyRuntime
