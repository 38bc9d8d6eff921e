#pragma once

namespace FreshLobbyRuntime {

/// Asks, over the month calendar, until when and on what terms the manager is away.
void OpenVacationModal();

}  // namespace FreshLobbyRuntime
