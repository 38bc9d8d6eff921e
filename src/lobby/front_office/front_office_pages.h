#pragma once

namespace FreshLobbyRuntime {

void ShowClubOperations();

}  // namespace FreshLobbyRuntime
