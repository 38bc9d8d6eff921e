/*
 * Plays the games that the user does not watch and hands their box scores on to be recorded. One
 * function settles a single matchup; the other walks today's pairings, leaves out the user's own
 * game, calls the first for the rest and then saves.
 */
#include "career/games/unwatched_games.h"

#include <algorithm>

#include "career/games/game_recording.h"
#include "core/lists.h"
#include "engine/game/simulated_game.h"
#include "season/calendar/pairings.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {

void SimulateAndRecordGame(int homeTeamId, int awayTeamId) {
    // Asked before the game, because even a game that is not recorded injures players.
    if (HasPlayedMatchupToday(homeTeamId, awayTeamId)) return;
    const GameEntry home = ChooseGameEntry(homeTeamId);
    const GameEntry away = ChooseGameEntry(awayTeamId);
    // Without a box score nothing is recorded, and the caller is not told.
    if (const auto box = SimulateStatBasedBox(home, away)) RecordGameBoxScore(*box);
}

void SimulateOtherTeamsForCurrentDate(int selectedTeamId, int selectedOpponentId) {
    if (!IsRegularSeasonGameDate(CurrentDate())) return;
    const auto lowerTeamId = [](const GamePairing& game) {
        return std::min(game.homeTeamId, game.awayTeamId);
    };
    // Sorting by the lower id fixes the order of play, whichever club is at home.
    for (const GamePairing& game : SortedBy(
             FreshLobbyRuntime::ScheduledPairingsForGameIndex(CurrentGameIndex()), lowerTeamId)) {
        // A lower id above 0 means that both are: a pairing of 0 and 5 is passed over.
        const bool playable = lowerTeamId(game) > 0 && game.homeTeamId != game.awayTeamId;
        const bool usersGame =
            game.Includes(selectedTeamId) && game.OpponentOf(selectedTeamId) == selectedOpponentId;
        if (playable && !usersGame) SimulateAndRecordGame(game.homeTeamId, game.awayTeamId);
    }
    // Saves once after the loop, even when no game was played.
    Save();
}

}  // namespace SeasonSimulationStore
