#pragma once

#include <string>

#include "office/notice.h"

/// The desk's side of a foreign club's bid for one of the user's players.
namespace FreshLobbyRuntime {

/// Lets this year's bid come in when it is due, and reports the stage that each bid has reached.
void QueueOverseasPostingNews();

/// The manager's answer. Unless it is refused, the article that asked for it is gone afterwards.
Notice ResolveOverseasPostingFromNews(std::string offerId, bool approve);

/// Sends off the players whose day has come and books their fees.
void ProcessScheduledOverseasDepartures();

}  // namespace FreshLobbyRuntime
