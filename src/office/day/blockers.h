#pragma once

#include <string>
#include <vector>

#include "data/records/player_data.h"

// What the manager has to see to before the calendar moves on.
namespace FreshLobbyRuntime {

/// One line for each trade and posting that waits for his answer.
std::vector<std::string> PendingScheduleResponseReasons();
bool HasPendingScheduleResponse();
std::string PendingScheduleResponseNotice(const std::vector<std::string>& reasons);

/// The injured among his nine, in batting order, and then today's starter.
RefList<PlayerData> CurrentUserLineupInjuredPlayers();

/// Why his lineup cannot play today; empty when it can.
std::string CurrentUserLineupBlockMessage();

}  // namespace FreshLobbyRuntime
