#pragma once

namespace FreshLobbyRuntime {

void ShowSettings();

}  // namespace FreshLobbyRuntime
