/*
 * Turns the clubs' league and division texts into a fixed seating and classes pairs of clubs by
 * it. The constructor sorts the clubs by id, splits them by league and then by division, and lays
 * the six divisions end to end. From then on leagues, divisions and positions are plain arithmetic
 * on a seat: seat 22 is league 1, league position 7, division position 2. Quotas, hosts and
 * expected game counts all go through the same relation function, so they cannot disagree about a
 * pair.
 */
#include "data/schedule/major_league/league_groups.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <stdexcept>

namespace MajorLeague {
namespace {

/// The clubs grouped by one of their texts, which must give `groupCount` groups of equal size.
std::map<std::string, std::vector<int>> SplitEvenly(const std::vector<int>& clubs,
                                                    const RefList<TeamData>& teams,
                                                    std::string TeamData::*key,
                                                    std::size_t groupCount,
                                                    std::string_view complaint) {
    // The map's key order decides the seating: groups come out sorted by their text, and members
    // keep the order they have in `clubs`.
    std::map<std::string, std::vector<int>> groups;
    for (const int club : clubs) {
        groups[(*teams[club - 1]).*key].push_back(club);
    }
    for (const auto& [name, members] : groups) {
        // Checking sizes also settles the number of groups: if each holds 15 of the 30 clubs,
        // there must be exactly two.
        if (members.size() != clubs.size() / groupCount) {
            throw std::logic_error(ErrorText(complaint));
        }
    }
    return groups;
}

}  // namespace

std::string ErrorText(std::string_view message) {
    return fmt::format("[MajorLeagueScheduleRule] {}", message);
}

LeagueGroups::LeagueGroups(RefList<TeamData> teams) {
    if (teams.size() != kTeamCount) {
        throw std::logic_error(ErrorText("USA database must contain 30 teams."));
    }
    // A club's number is its index in this list plus one, so the sort has to come before any
    // split.
    std::ranges::stable_sort(teams, {}, &TeamData::id);

    const auto leagues =
        SplitEvenly(ClubRange(1, kTeamCount), teams, &TeamData::leagueGroup, kLeagueCount,
                    "USA database must contain two 15-team leagues.");
    for (const auto& [leagueName, league] : leagues) {
        const auto divisions =
            SplitEvenly(league, teams, &TeamData::divisionGroup, kDivisionsPerLeague,
                        "Each USA league must contain three five-team divisions.");
        for (const auto& [divisionName, division] : divisions) {
            teamBySeat_.insert(teamBySeat_.end(), division.begin(), division.end());
        }
    }
    for (int seat = 0; seat < kTeamCount; ++seat) {
        seatByTeam_[teamBySeat_[seat]] = seat;
    }
}

std::span<const int> LeagueGroups::League(int league) const {
    return std::span(teamBySeat_).subspan(league * kLeagueSize, kLeagueSize);
}

std::span<const int> LeagueGroups::Division(int league, int division) const {
    return League(league).subspan(division * kDivisionSize, kDivisionSize);
}

std::vector<Matchup> LeagueGroups::DesignatedRivals() const {
    std::vector<Matchup> rivals;
    for (int position = 0; position < kLeagueSize; ++position) {
        // The club of league 0 is always `first`; `AddRivalsRound` relies on that to know which
        // side to remove from which league.
        rivals.push_back({League(0)[position], League(1)[position]});
    }
    return rivals;
}

Relation RelationOf(PairKey pair, const LeagueGroups& groups, const BonusPairs& bonusPairs) {
    if (groups.SameDivision(pair.low, pair.high)) {
        return Relation::Division;
    }
    if (groups.SameLeague(pair.low, pair.high)) {
        return std::ranges::count(bonusPairs, pair) > 0 ? Relation::BonusPair : Relation::League;
    }
    return groups.IsDesignatedRival(pair.low, pair.high) ? Relation::Rivals : Relation::Interleague;
}

std::vector<PairKey> AllPairs() {
    std::vector<PairKey> pairs;
    for (int low = 1; low <= kTeamCount; ++low) {
        for (int high = low + 1; high <= kTeamCount; ++high) {
            pairs.emplace_back(low, high);
        }
    }
    return pairs;
}

}  // namespace MajorLeague
