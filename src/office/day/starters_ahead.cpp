/*
 * Asks GetGameStartingPitcher either way; for a later date a LookingAhead is alive during the
 * call.
 */
#include "office/day/starters_ahead.h"

#include "engine/lineup/game_lineup.h"
#include "office/day/todays_games.h"
#include "season/calendar/looking_ahead.h"
#include "season/clock.h"

namespace FreshLobbyRuntime {

PlayerRef StartingPitcherOn(int teamId, DateTime date) {
    const DateTime today = SeasonSimulationStore::Today();
    if (date.Date() <= today) return GetGameStartingPitcher(teamId);
    // Nothing reads `ahead`, yet it must live until the call below returns. A game still unplayed
    // today counts as 1, otherwise 0.
    const SeasonSimulationStore::LookingAhead ahead(date, teamId,
                                                    UnplayedGameOn(teamId, today) ? 1 : 0);
    return GetGameStartingPitcher(teamId);
}

}  // namespace FreshLobbyRuntime
