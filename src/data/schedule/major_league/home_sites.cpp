#include "data/schedule/major_league/home_sites.h"

#include <algorithm>
#include <utility>

namespace MajorLeague {
namespace {

// With two partners for every club the bonus pairs form closed cycles. Walking each one way round
// and letting the club left behind host the odd game gives everybody exactly one such game.
PairTable OrientBonusCycles(const BonusPairs& bonusPairs) {
    std::array<std::vector<int>, kTeamCount + 1> partners;
    for (const PairKey pair : bonusPairs) {
        partners[pair.low].push_back(pair.high);
        partners[pair.high].push_back(pair.low);
    }

    PairTable oddGameHosts(kTeamCount);
    for (int start = 1; start <= kTeamCount; ++start) {
        int current = start;
        int next = partners[start].front();
        while (oddGameHosts[{current, next}] == 0) {
            oddGameHosts[{current, next}] = current;
            const std::vector<int>& onward = partners[next];
            current = std::exchange(next, onward[0] == current ? onward[1] : onward[0]);
        }
    }
    return oddGameHosts;
}

/// How many places `to` lies after `from` on a ring of `size`.
int StepsAround(int from, int to, int size) {
    return (to - from + size) % size;
}

/// A club hosts the seven clubs of the other league that follow its own position.
int InterleagueHost(PairKey pair, const LeagueGroups& groups) {
    const bool lowerInFirstLeague = groups.LeagueOf(pair.low) == 0;
    const int first = lowerInFirstLeague ? pair.low : pair.high;
    const int second = lowerInFirstLeague ? pair.high : pair.low;
    const int steps =
        StepsAround(groups.LeaguePosition(first), groups.LeaguePosition(second), kLeagueSize);
    return steps <= kLeagueSize / 2 ? first : second;
}

/// How many of each pair's games the lower club hosts.
PairTable BuildLowerHomeTargets(const LeagueGroups& groups, const BonusPairs& bonusPairs) {
    const PairTable oddGameHosts = OrientBonusCycles(bonusPairs);
    PairTable targets(kTeamCount);
    for (const PairKey pair : AllPairs()) {
        switch (RelationOf(pair, groups, bonusPairs)) {
            case Relation::Division: {
                const int steps = StepsAround(groups.DivisionPosition(pair.low),
                                              groups.DivisionPosition(pair.high), kDivisionSize);
                targets[pair] = steps <= kDivisionSize / 2 ? 7 : 6;
                break;
            }
            case Relation::BonusPair:
                targets[pair] = oddGameHosts[pair] == pair.low ? 4 : 3;
                break;
            case Relation::League:
            case Relation::Rivals:
                targets[pair] = 3;
                break;
            case Relation::Interleague:
                targets[pair] = InterleagueHost(pair, groups) == pair.low ? 3 : 0;
                break;
        }
    }
    return targets;
}

}  // namespace

std::vector<GameDay> AssignHomeSites(const MatchupRounds& rounds, const LeagueGroups& groups,
                                     const BonusPairs& bonusPairs) {
    PairTable owedToLower = BuildLowerHomeTargets(groups, bonusPairs);
    PairTable gamesLeft = TotalPairGames(rounds, kTeamCount);

    std::vector<GameDay> days;
    for (const MatchupRound& round : rounds) {
        const std::size_t firstDay = days.size();
        days.resize(firstDay + round.length);
        for (const Matchup& matchup : round.pairs) {
            const PairKey pair(matchup);
            gamesLeft[pair] -= round.length;
            const int owed = owedToLower[pair];
            const int hostedByLower =
                owed >= round.length ? round.length : std::max(0, owed - gamesLeft[pair]);
            owedToLower[pair] -= hostedByLower;
            for (int game = 0; game < round.length; ++game) {
                days[firstDay + game].push_back(game < hostedByLower
                                                    ? GamePairing{pair.low, pair.high}
                                                    : GamePairing{pair.high, pair.low});
            }
        }
    }
    return days;
}

}  // namespace MajorLeague
