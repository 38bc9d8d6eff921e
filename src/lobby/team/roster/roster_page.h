#pragma once

#include "office/squad/roster.h"

namespace FreshLobbyRuntime {

/// Orders the roster by that key, or reverses it, and shows the page.
void ToggleRosterSort(RosterSortKey key);

}  // namespace FreshLobbyRuntime
