#pragma once

#include "data/records/team_data.h"
#include "data/schedule/matchup_rounds.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace MajorLeague {

inline constexpr int kLeagueCount = 2;
inline constexpr int kDivisionsPerLeague = 3;
inline constexpr int kDivisionSize = 5;
inline constexpr int kLeagueSize = kDivisionsPerLeague * kDivisionSize;
inline constexpr int kTeamCount = kLeagueCount * kLeagueSize;
inline constexpr int kGamesPerDay = kTeamCount / 2;
inline constexpr int kGamesPerTeam = 162;

/// The message under the tag that all of this schedule's errors carry.
std::string ErrorText(std::string_view message);

/// Which league and division each club plays in. Clubs are numbered from 1 in order of their ids.
class LeagueGroups {
public:
    /// Throws `std::logic_error` unless the clubs form two leagues of three five-club divisions.
    explicit LeagueGroups(RefList<TeamData> teams);

    /// A league's clubs, one division after another.
    std::span<const int> League(int league) const;
    std::span<const int> Division(int league, int division) const;

    int LeagueOf(int club) const { return seatByTeam_[club] / kLeagueSize; }
    int LeaguePosition(int club) const { return seatByTeam_[club] % kLeagueSize; }
    int DivisionPosition(int club) const { return seatByTeam_[club] % kDivisionSize; }

    bool SameLeague(int first, int second) const { return LeagueOf(first) == LeagueOf(second); }
    bool SameDivision(int first, int second) const {
        return seatByTeam_[first] / kDivisionSize == seatByTeam_[second] / kDivisionSize;
    }

    /// A club's rival is the one that holds its position in the other league.
    bool IsDesignatedRival(int first, int second) const {
        return !SameLeague(first, second) && LeaguePosition(first) == LeaguePosition(second);
    }
    std::vector<Matchup> DesignatedRivals() const;

private:
    std::vector<int> teamBySeat_;  ///< All six divisions laid end to end.
    std::array<int, kTeamCount + 1> seatByTeam_{};
};

/// The pairs of one league but different divisions that play a four-game series: two for each club.
using BonusPairs = std::vector<PairKey>;

/// What two clubs are to each other, which decides how often and where they meet.
enum class Relation { Division, BonusPair, League, Rivals, Interleague };

Relation RelationOf(PairKey pair, const LeagueGroups& groups, const BonusPairs& bonusPairs);

/// Every pair of clubs, ordered by the lower and then the higher one.
std::vector<PairKey> AllPairs();

}  // namespace MajorLeague
