/*
 * Settles the home, away and user clubs for today. A postseason game waiting to be watched takes
 * precedence, so the calendar is asked for a pairing only when there is none.
 */
#include "match/live/match_setup.h"

#include "data/front_office_data_access.h"
#include "season/calendar/pairings.h"
#include "season/competition/postseason.h"

MatchSetup TodaysMatch() {
    const int userTeamId = FrontOfficeDataAccess::SelectedTeamId();
    if (const auto game = SeasonSimulationStore::PendingLivePostseasonGame()) {
        return {game->homeTeamId, game->awayTeamId, userTeamId};
    }
    const int opponentId = FreshLobbyRuntime::ScheduledOpponentForCurrentDate(userTeamId);
    // The first lookup names just the opponent, so a second decides which side is home.
    return FreshLobbyRuntime::ScheduledHomeForCurrentDate(userTeamId)
               ? MatchSetup{userTeamId, opponentId, userTeamId}
               : MatchSetup{opponentId, userTeamId, userTeamId};
}
