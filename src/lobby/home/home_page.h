#pragma once

namespace FreshLobbyRuntime {

/// Lets scouts and coaches catch up, then shows schedule, news, rankings and today's games.
void ShowHome();

}  // namespace FreshLobbyRuntime
