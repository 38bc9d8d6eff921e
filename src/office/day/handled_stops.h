#pragma once

#include <set>
#include <string>

namespace FreshLobbyRuntime {

/// The events that the day loop has stopped for already. Saved with the career.
std::set<std::string>& HandledScheduleStopEventIds();

}  // namespace FreshLobbyRuntime
