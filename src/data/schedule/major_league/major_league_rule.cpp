/*
 * Builds a season from a grouping of the clubs and checks a finished one. Building runs in a fixed
 * order: the four-game series come first because they choose the bonus pairs, which then shape the
 * three-game quotas and the home shares. The ordered rounds feed both the dates and the game days,
 * so equal indexes in the two lists belong together. Validation derives the bonus pairs again from
 * the same groups and compares every pair's meetings with its relation.
 */
#include "data/schedule/major_league/major_league_rule.h"

#include "core/lists.h"
#include "data/league_files.h"
#include "data/schedule/major_league/home_sites.h"
#include "data/schedule/major_league/season_dates.h"
#include "data/schedule/major_league/series_rounds.h"

#include <fmt/format.h>
#include <algorithm>
#include <set>

using MajorLeague::ErrorText, MajorLeague::kGamesPerDay, MajorLeague::kGamesPerTeam,
    MajorLeague::kTeamCount, MajorLeague::Relation;

namespace {

constexpr char kTeamResourcePath[] = "Data/Databases/USA/teams";

// These counts must add up to a club's 162 games: 4 division opponents at 13, 2 bonus opponents at
// 7, 8 other league opponents at 6, 1 rival at 6 and 14 interleague opponents at 3 give 52 + 14 +
// 48 + 6 + 42.
int ExpectedGames(Relation relation) {
    switch (relation) {
        case Relation::Division:
            return 13;
        case Relation::BonusPair:
            return 7;
        case Relation::League:
        case Relation::Rivals:
            return 6;
        case Relation::Interleague:
            break;
    }
    return 3;
}

std::string ValidateDays(const ScheduledSeason& season) {
    if (season.dates.size() != kGamesPerTeam || season.days.size() != kGamesPerTeam) {
        return ErrorText("162 game dates were not generated");
    }
    for (int day = 0; day < kGamesPerTeam; ++day) {
        if (season.days[day].size() != kGamesPerDay) {
            return ErrorText(fmt::format("game day {} does not contain 15 matchups", day));
        }
        std::set<int> playing;
        for (const GamePairing& game : season.days[day]) {
            playing.insert({game.homeTeamId, game.awayTeamId});
        }
        // Fifteen games have thirty places, so thirty different ids mean that each club plays
        // exactly once.
        if (playing.size() != kTeamCount) {
            return ErrorText(fmt::format("a team appears twice on game day {}", day));
        }
    }
    return {};
}

// Counts days rather than games, which is the same thing only after `ValidateDays` has shown that
// nobody plays twice on a day.
int HomeGames(const ScheduledSeason& season, int club) {
    return CountIf(season.days, [club](const GameDay& day) {
        return std::ranges::count(day, club, &GamePairing::homeTeamId) > 0;
    });
}

}  // namespace

CalendarDay MajorLeagueScheduleRule::OpeningDay(int year) const {
    return MajorLeague::OpeningDay(year);
}

GamePairing MajorLeagueScheduleRule::GetPairing(int year, int teamId, int gameIndex) {
    return GetSeason(year).PairingOf(std::clamp(teamId, 1, kTeamCount), gameIndex, kTeamCount);
}

std::string MajorLeagueScheduleRule::ValidateSeason(int year) {
    const ScheduledSeason& season = GetSeason(year);
    if (std::string error = ValidateDays(season); !error.empty()) {
        return error;
    }

    // The construction takes no year and is deterministic, so this yields the same bonus pairs
    // that `BuildSeason` used.
    const MajorLeague::BonusPairs bonusPairs = BuildFourGameSeries(GetGroups()).bonusPairs;
    const PairTable meetings = OpponentCounts(year);
    for (int club = 1; club <= kTeamCount; ++club) {
        if (const int homeGames = HomeGames(season, club); homeGames != kGamesPerTeam / 2) {
            return ErrorText(fmt::format("team {} has {} home games", club, homeGames));
        }
        for (int other = club + 1; other <= kTeamCount; ++other) {
            const PairKey pair(club, other);
            const int expected = ExpectedGames(RelationOf(pair, GetGroups(), bonusPairs));
            if (meetings[pair] != expected) {
                return ErrorText(fmt::format("{}-{} matchup count is {}, expected {}", club, other,
                                             meetings[pair], expected));
            }
        }
    }
    return {};
}

void MajorLeagueScheduleRule::ClearCache() {
    ILeagueScheduleRule::ClearCache();
    groups_.reset();
}

ScheduledSeason MajorLeagueScheduleRule::BuildSeason(int year) {
    const MajorLeague::LeagueGroups& groups = GetGroups();
    const auto [fourGameRounds, bonusPairs] = BuildFourGameSeries(groups);
    const MatchupRounds rounds = MajorLeague::OrderSeriesRounds(
        BuildThreeGameSeries(groups, bonusPairs, year), fourGameRounds, BuildTwoGameSeries(groups));
    return {.dates = MajorLeague::BuildGameDates(year, rounds),
            .days = AssignHomeSites(rounds, groups, bonusPairs)};
}

const MajorLeague::LeagueGroups& MajorLeagueScheduleRule::GetGroups() {
    if (!groups_) {
        // A club file that cannot be read becomes an empty list, which the constructor rejects
        // with its team count error. `groups_` then stays empty, and the next call reads the file
        // again.
        groups_.emplace(LeagueFiles::ReadTeams(kTeamResourcePath).value_or(RefList<TeamData>{}));
    }
    return *groups_;
}
