/*
 * Keeps each club's games of the running season in a cache that grows with the recorded results.
 * RunningClubSeasons brings it up to date before handing it out, so readers should go through it
 * each time. New results are sorted and appended where that gives the season's own order;
 * otherwise the club's list is built again.
 */
#include "office/statistics/club_seasons.h"

#include <optional>

#include "core/date_time.h"
#include "core/lists.h"
#include "season/calendar/season_calendar.h"
#include "season/competition/game_results.h"
#include "season/league.h"
#include "season/season_state.h"

namespace FreshLobbyRuntime {
namespace {

bool PlayedInSeason(const GameResultRecord& game, int year) {
    const std::optional<DateTime> date = DateTime::ParseKey(game.dateKey);
    // A game whose date cannot be parsed belongs to no season.
    return date && SeasonSimulationStore::SeasonYear(*date) == year;
}

}  // namespace

void ClubSeasons::Rebuild(int teamId) {
    games_[teamId] = SeasonSimulationStore::TeamGameResultsForSeason(teamId, year_);
    // Counting here covers both a full restart and the rebuild of a single club.
    ++rebuilds_[teamId];
}

void ClubSeasons::CatchUp() {
    const RefList<GameResultRecord>& results = SeasonSimulationStore::State().results;
    const int year = SeasonSimulationStore::CurrentSeasonYear();
    const int clubs = SeasonSimulationStore::LeagueTeamCount();
    const std::size_t known = watch_.CatchUp(results);
    // With nothing known from before, a new season or another number of clubs, the lists cannot be
    // extended. Ids start at 1, hence one entry more than there are clubs.
    if (known == 0 || year != year_ || Count(games_) != clubs + 1) {
        year_ = year;
        games_.assign(clubs + 1, {});
        // Unlike the games, the counters are resized without being cleared, so a restart still
        // raises a club's count and readers notice it.
        rebuilds_.resize(clubs + 1);
        for (int teamId = 1; teamId <= clubs; ++teamId) Rebuild(teamId);
        return;
    }

    // The season sorts a club's hosted games before its visits, then by date, keeping the order
    // of the record within each; new games that all fall after the club's last keep that order
    // among themselves, so they are sorted alone and appended.
    std::vector<RefList<GameResultRecord>> hosted(clubs + 1);
    std::vector<RefList<GameResultRecord>> visited(clubs + 1);
    for (std::size_t i = known; i < results.size(); ++i) {
        // A game between two league clubs goes into two lists, the host's and the visitor's.
        const Ref<GameResultRecord>& game = results[i];
        if (!PlayedInSeason(*game, year)) continue;
        if (game->homeTeamId >= 1 && game->homeTeamId <= clubs)
            hosted[game->homeTeamId].push_back(game);
        if (game->awayTeamId >= 1 && game->awayTeamId <= clubs)
            visited[game->awayTeamId].push_back(game);
    }
    for (int teamId = 1; teamId <= clubs; ++teamId) {
        RefList<GameResultRecord>& fresh = hosted[teamId];
        Append(fresh, visited[teamId]);
        if (fresh.empty()) continue;
        const RefList<GameResultRecord> sorted = SortedBy(fresh, &GameResultRecord::dateKey);
        RefList<GameResultRecord>& games = games_[teamId];
        // A new game dated on or before the last one held may belong ahead of it. If the last is a
        // visit and the new one is hosted on the same day, the hosted game comes first, which
        // appending would miss.
        if (!games.empty() && sorted.front()->dateKey <= games.back()->dateKey) {
            Rebuild(teamId);
        } else {
            Append(games, sorted);
        }
    }
}

const ClubSeasons& RunningClubSeasons() {
    static ClubSeasons seasons;
    seasons.CatchUp();
    return seasons;
}

const RefList<GameResultRecord>& RunningSeasonGames(int teamId) {
    const ClubSeasons& seasons = RunningClubSeasons();
    if (seasons.Knows(teamId)) return seasons.Games(teamId);
    // One list serves all clubs outside the league, so the next such call overwrites what an
    // earlier reference shows.
    static RefList<GameResultRecord> other;
    other = SeasonSimulationStore::TeamGameResultsForSeason(
        teamId, SeasonSimulationStore::CurrentSeasonYear());
    return other;
}

}  // namespace FreshLobbyRuntime
