#pragma once

#include <string>

#include "core/ref.h"
#include "office/notice.h"
#include "season/records/front_office_records.h"

/// The desk's side of a foreign club's bid for one of the user's players.
namespace FreshLobbyRuntime {

/// The user's club's postings in the log, newest first.
RefList<FrontOfficeOfferRecord> LoggedClubPostings();

/// Lets this year's bid come in when it is due, and reports the stage that each bid has reached.
void QueueOverseasPostingNews();

/// The manager's answer. Unless it is refused, the article that asked for it is gone afterwards.
Notice ResolveOverseasPostingFromNews(std::string offerId, bool approve);

/// Sends off the players whose day has come and books their fees.
void ProcessScheduledOverseasDepartures();

}  // namespace FreshLobbyRuntime
