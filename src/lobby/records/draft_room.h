#pragma once

namespace FreshLobbyRuntime {

/// The room in which the open draft is held, pick by pick.
void OpenDraftParticipationPanel();

}  // namespace FreshLobbyRuntime
