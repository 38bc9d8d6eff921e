#pragma once

namespace FreshLobbyRuntime {

void ShowRecordsRoom();

}  // namespace FreshLobbyRuntime
