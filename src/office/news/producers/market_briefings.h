#pragma once

#include "core/date_time.h"

namespace FreshLobbyRuntime {

/// The scouts' briefing on the first and last day of a transfer window, and on the eve of each.
void AddMarketCheckpointNewsForDate(DateTime date);

}  // namespace FreshLobbyRuntime
