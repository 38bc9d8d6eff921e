/*
 * Answers who plays on a given day and when the club's next game is, taking regular-season games
 * from the stored schedule and postseason games from their own calendar.
 */
#include "office/schedule/fixtures.h"

#include <tuple>

#include "core/lists.h"
#include "office/day/todays_games.h"
#include "season/calendar/pairings.h"
#include "season/calendar/postseason_calendar.h"
#include "season/calendar/season_calendar.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

}  // namespace

std::optional<GamePairing> VisiblePostseasonPairing(DateTime date) {
    const auto game = PostseasonGameOn(date);
    return game ? std::optional(GamePairing{game->homeTeamId, game->awayTeamId}) : std::nullopt;
}

// There is no sign of failure: if no day matches, the result is the day `kLongestSearchDays` after
// `start`. The time of day is dropped.
DateTime NextVisibleScheduleDate(int teamId, DateTime start) {
    DateTime date = start.Date();
    for (int step = 0; step < kLongestSearchDays; ++step, date = date.AddDays(1)) {
        if (IsVisiblePostseasonGameDate(date) || UnplayedGameOn(teamId, date)) break;
    }
    return date;
}

std::vector<GamePairing> LeagueGamesOn(DateTime date, int teamId) {
    if (!Store::IsRegularSeasonGameDate(date)) {
        const std::optional<GamePairing> game = VisiblePostseasonPairing(date);
        return game ? std::vector{*game} : std::vector<GamePairing>{};
    }
    return SortedBy(
        ScheduledPairingsForGameIndex(Store::GameIndexForDate(date), Store::SeasonYear(date)),
        [=](const GamePairing& game) {
            // False sorts before true, so negating the test puts the club's own game first.
            return std::tuple(!game.Includes(teamId), game.homeTeamId);
        });
}

}  // namespace FreshLobbyRuntime
