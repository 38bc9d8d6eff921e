#pragma once

namespace FreshLobbyRuntime {

/// Lets the user's most underused player complain in public, at a small cost to his condition.
void AddPlayingTimeComplaintNews();

}  // namespace FreshLobbyRuntime
