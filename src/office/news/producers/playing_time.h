#pragma once

#include <string>

#include "core/date_time.h"

namespace FreshLobbyRuntime {

/// Lets the user's most underused player complain in public, at a small cost to his condition.
void AddPlayingTimeComplaintNews();

/// The id of the article in which the player complains about his playing time on that day.
std::string PlayingTimeComplaintId(int playerId, const DateTime& day);

}  // namespace FreshLobbyRuntime
