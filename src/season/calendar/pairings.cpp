/*
 * Works out who plays whom, and where, for a game index or a date. The Korean league's games are
 * computed from its series slots, while other leagues take theirs from LeagueScheduleService. The
 * opponent, home and label functions all go through ScheduledPairingForTeam, so they agree on a
 * game. An index has meaning only together with its season year.
 */
#include "season/calendar/pairings.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/lists.h"
#include "core/numbers.h"
#include "data/league_catalog.h"
#include "data/localization.h"
#include "data/schedule/league_schedule_service.h"
#include "season/calendar/korean_series_slots.h"
#include "season/league.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

namespace Season = SeasonSimulationStore;

/// The circle method: club 1 keeps its seat while the others move one seat on with each round, and
/// opposite seats meet.
std::vector<GamePairing> KoreanPairings(const SeriesSlot& series) {
    const int clubCount = Season::LeagueTeamCount();
    const auto clubAt = [&](int seat) {
        // Subtracting the round moves clubs 2 and up round the remaining seats. With ten clubs,
        // round 0 seats them in order and pairs 1-10, 2-9 and so on; in round 1 club 10 takes seat
        // 1 and club 1 meets club 9. The modulo must be a positive one because seat - 1 - round
        // can fall below zero.
        return seat == 0 ? 1 : 2 + PositiveModulo(seat - 1 - series.round, clubCount - 1);
    };

    std::vector<GamePairing> games;
    games.reserve(clubCount / 2);
    for (int seat = 0; seat < clubCount / 2; ++seat) {
        const int club = clubAt(seat);
        const int opposite = clubAt(clubCount - 1 - seat);
        // The same two clubs share a seat pair in the same round of every cycle, so adding the
        // cycle swaps the host each time they meet again in a series of that length.
        const bool hosts = (seat + series.cycle + series.round) % 2 == 0;
        games.push_back(hosts ? GamePairing{club, opposite} : GamePairing{opposite, club});
    }
    return games;
}

const GamePairing* GameOf(const std::vector<GamePairing>& games, int teamId) {
    return FindWhere(games, [&](const GamePairing& game) { return game.Includes(teamId); });
}

/// The game indexes of one series.
struct GameRun {
    int first = 0;
    int length = 0;
};

GameRun SeriesAround(int teamId, int gameIndex, int year) {
    if (LeagueSetupCatalog::IsKoreanLeagueActive()) {
        const SeriesSlot& slot = Season::RegularSeasonSeriesSlotForGameIndex(gameIndex, year);
        return {slot.firstGameIndex, slot.length};
    }
    const int opponent = ScheduledOpponentId(teamId, gameIndex, year);
    // The range test comes first, so the schedule is not asked about games outside the season.
    const auto meetsOpponent = [&](int index) {
        return index >= 0 && index < Season::RegularSeasonGames() &&
               ScheduledOpponentId(teamId, index, year) == opponent;
    };
    // Without slots, the series is found by widening from the game while the neighbours have the
    // same opponent. If games 10 to 12 share one, index 11 gives first 10 and length 3.
    int first = gameIndex;
    int last = gameIndex;
    while (meetsOpponent(first - 1)) --first;
    while (meetsOpponent(last + 1)) ++last;
    return {first, last - first + 1};
}

// In the Korean league a date after the last series walks on through the winter to the next year's
// opening day.
DateTime FirstGameDateFrom(DateTime date) {
    while (!Season::IsRegularSeasonGameDate(date)) date = date.AddDays(1);
    return date;
}

}  // namespace

std::vector<GamePairing> ScheduledPairingsForGameIndex(int gameIndex, int year) {
    if (LeagueSetupCatalog::IsKoreanLeagueActive()) {
        return KoreanPairings(Season::RegularSeasonSeriesSlotForGameIndex(gameIndex, year));
    }
    std::vector<GamePairing> games;
    games.reserve(Season::LeagueTeamCount() / 2 + 1);
    for (int teamId = 1; teamId <= Season::LeagueTeamCount(); ++teamId) {
        // A pairing covers both of its clubs, so a club already listed as an opponent is passed
        // over and no game appears twice.
        if (!GameOf(games, teamId))
            games.push_back(LeagueScheduleService::GetPairing(year, teamId, gameIndex));
    }
    return games;
}

GamePairing ScheduledPairingForTeam(int teamId, int gameIndex, int year) {
    if (!Season::IsLeagueTeamId(teamId)) {
        // An id outside the league gets a stand-by pairing built from clamped ids, not a game from
        // the schedule.
        return {Season::ClampToLeagueTeamId(teamId),
                Season::ClampToLeagueTeamId(teamId % Season::LeagueTeamCount() + 1)};
    }
    if (!LeagueSetupCatalog::IsKoreanLeagueActive())
        return LeagueScheduleService::GetPairing(year, teamId, gameIndex);
    // The temporary list lives until the pairing that GameOf points to has been copied into the
    // return value.
    return *GameOf(ScheduledPairingsForGameIndex(gameIndex, year), teamId);
}

GamePairing ScheduledPairingOnDate(int teamId, DateTime date) {
    return ScheduledPairingForTeam(teamId, Season::GameIndexForDate(date),
                                   Season::SeasonYear(date));
}

int ScheduledOpponentId(int teamId, int gameIndex, int year) {
    return ScheduledPairingForTeam(teamId, gameIndex, year).OpponentOf(teamId);
}

bool ScheduledHome(int teamId, int gameIndex, int year) {
    return ScheduledPairingForTeam(teamId, gameIndex, year).homeTeamId == teamId;
}

int ScheduledOpponentForCurrentDate(int teamId) {
    return ScheduledOpponentId(teamId, Season::CurrentGameIndex());
}

bool ScheduledHomeForCurrentDate(int teamId) {
    return ScheduledHome(teamId, Season::CurrentGameIndex());
}

DateTime ScheduleGameDate(DateTime from, int count) {
    DateTime date = std::max(from.Date(), Season::RegularSeasonOpeningDay(from.Year()));
    if (count <= 0) return FirstGameDateFrom(date);
    // Stepping a day before each search keeps the starting date itself out of the count. From
    // Sunday 30 March 2025 a count of 1 passes the Monday off and gives Tuesday 1 April in the
    // Korean league.
    for (int counted = 0; counted < count; ++counted) date = FirstGameDateFrom(date.AddDays(1));
    return date;
}

std::string RegularSeasonSeriesLabel(int teamId, int gameIndex, int year) {
    // Clamping keeps the game inside the series that is found for it. Index 97 in a two-game
    // series from 96 is number 97 - 96 + 1 = 2.
    const int index = std::clamp(gameIndex, 0, Season::RegularSeasonGames() - 1);
    const GameRun series = SeriesAround(teamId, index, year);
    return fmt::format("{}{}{}{}", series.length, T("연전 "), index - series.first + 1, T("차전"));
}

std::string RegularSeasonSeriesBrief(int teamId, int gameIndex, int year) {
    const GamePairing game = ScheduledPairingForTeam(teamId, gameIndex, year);
    return fmt::format("{}{}{} / {} / {}", GetTeamName(game.OpponentOf(teamId)), T("전 "),
                       RegularSeasonSeriesLabel(teamId, gameIndex, year),
                       T(game.homeTeamId == teamId ? "홈" : "원정"), StadiumName(game.homeTeamId));
}

}  // namespace FreshLobbyRuntime
