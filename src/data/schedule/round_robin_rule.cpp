/*
 * Turns a subclass's rounds and dates into a season, and checks a season day by day. `GetSeason`
 * calls `BuildSeason` on the first request for a year, so `GetPairing` and `ValidateSeason` may
 * both set off the build and pass on its exception.
 */
#include "data/schedule/round_robin_rule.h"

#include "data/schedule/home_balance.h"

#include <fmt/format.h>
#include <set>
#include <stdexcept>

ScheduledSeason RoundRobinLeagueScheduleRule::BuildSeason(int year) {
    ScheduledSeason season;
    season.days = AssignHomeClubs(BuildRounds(year), teamCount_);
    // Days and dates are matched by index alone, so both lists must have exactly one entry for
    // each game of the season.
    if (std::ssize(season.days) != regularSeasonGames_) {
        throw std::logic_error(fmt::format("[{}] generated {}/{} matchup dates.", leagueId_,
                                           season.days.size(), regularSeasonGames_));
    }
    season.dates = BuildDates(year);
    if (std::ssize(season.dates) != regularSeasonGames_) {
        throw std::logic_error(fmt::format("[{}] generated {}/{} calendar dates.", leagueId_,
                                           season.dates.size(), regularSeasonGames_));
    }
    return season;
}

GamePairing RoundRobinLeagueScheduleRule::GetPairing(int year, int teamId, int gameIndex) {
    return GetSeason(year).PairingOf(teamId, gameIndex, teamCount_);
}

// Stops at the first problem and returns its text.
std::string RoundRobinLeagueScheduleRule::ValidateSeason(int year) {
    const ScheduledSeason& season = GetSeason(year);
    const int games = regularSeasonGames_;
    if (std::ssize(season.dates) != games || std::ssize(season.days) != games) {
        return fmt::format("game dates {}, rounds {}, expected {}", season.dates.size(),
                           season.days.size(), games);
    }

    std::vector<int> appearances(teamCount_ + 1);
    std::vector<int> homeGames(teamCount_ + 1);
    for (int day = 1; day <= games; ++day) {
        std::set<int> playing;
        for (const GamePairing& game : season.days[day - 1]) {
            for (const int club : {game.homeTeamId, game.awayTeamId}) {
                // The range test comes first because the id then indexes `appearances`. A failed
                // insert means that the club already has a game that day.
                if (club < 1 || club > teamCount_ || !playing.insert(club).second) {
                    return fmt::format("invalid pairing on game date {}", day);
                }
                ++appearances[club];
            }
            ++homeGames[game.homeTeamId];
        }
        // Ids in the set are distinct and in range, so a full count means that no club sits out.
        if (std::ssize(playing) != teamCount_) {
            return fmt::format("only {}/{} teams scheduled on game date {}", playing.size(),
                               teamCount_, day);
        }
    }

    // An even season must split exactly, an odd one within a game: 144 games allow only 72 at
    // home, 143 allow 71 or 72.
    const int fewestAtHome = games / 2;
    const int mostAtHome = (games + 1) / 2;
    for (int club = 1; club <= teamCount_; ++club) {
        if (appearances[club] != games) {
            return fmt::format("team {} appearances {}/{}", club, appearances[club], games);
        }
        if (homeGames[club] < fewestAtHome || homeGames[club] > mostAtHome) {
            return fmt::format("team {} home games {} outside {}-{}", club, homeGames[club],
                               fewestAtHome, mostAtHome);
        }
    }
    return {};
}
