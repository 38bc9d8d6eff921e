#include "office/schedule/fixtures.h"

#include <tuple>

#include "core/lists.h"
#include "season/calendar/pairings.h"
#include "season/calendar/postseason_calendar.h"
#include "season/calendar/season_calendar.h"
#include "season/competition/game_results.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

/// Longer than any league's off-season.
constexpr int kSearchDays = 430;

bool HasGameToPlay(int teamId, DateTime date) {
    if (!Store::IsRegularSeasonGameDate(date)) return false;
    const GamePairing game = ScheduledPairingOnDate(teamId, date);
    return !Store::HasPlayedGame(game.homeTeamId, game.awayTeamId, date);
}

}  // namespace

std::optional<GamePairing> VisiblePostseasonPairing(DateTime date) {
    const std::optional<PostseasonGame> game = VisiblePostseasonGame(date);
    const std::optional<PostseasonSeeds> seeds =
        game ? PostseasonMatchup(game->seriesKey) : std::nullopt;
    if (!seeds) return std::nullopt;
    return PostseasonHighSeedHome(game->seriesKey, game->gameNumber)
               ? GamePairing{seeds->highSeedTeamId, seeds->lowSeedTeamId}
               : GamePairing{seeds->lowSeedTeamId, seeds->highSeedTeamId};
}

DateTime NextVisibleScheduleDate(int teamId, DateTime start) {
    DateTime date = start.Date();
    for (int step = 0; step < kSearchDays; ++step, date = date.AddDays(1)) {
        if (IsVisiblePostseasonGameDate(date) || HasGameToPlay(teamId, date)) break;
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
            return std::tuple(!game.Includes(teamId), game.homeTeamId);
        });
}

}  // namespace FreshLobbyRuntime
