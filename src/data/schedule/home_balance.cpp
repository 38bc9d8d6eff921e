/*
 * Splits the home games of every pair of clubs and writes the rounds out day by day. Meetings are
 * totalled first; an even total is simply halved, while pairs with an odd total become edges of a
 * graph. Walking that graph in closed circuits gives each odd pair a host for its extra game. The
 * final pass then counts the meetings of each pair as they come up to decide who hosts.
 */
#include "data/schedule/home_balance.h"

#include <algorithm>

namespace {

/// An undirected graph whose edges are used up by walking them.
class BalanceGraph {
public:
    // Vertices are club ids, which start at 1, so slot 0 stays empty.
    explicit BalanceGraph(int lastVertex) : edgesAt_(lastVertex + 1) {}

    void Connect(int first, int second) {
        // Both ends note the index that the edge is about to get, so this must come before the
        // edge is added.
        edgesAt_[first].push_back(edges_.size());
        edgesAt_[second].push_back(edges_.size());
        edges_.push_back({first, second});
    }

    bool HasOddDegree(int vertex) const { return edgesAt_[vertex].size() % 2 != 0; }

    /// A closed walk over every unused edge that `start` can reach (Hierholzer's algorithm).
    std::vector<int> WalkEulerCircuit(int start) {
        std::vector<int> circuit;
        std::vector<int> path = {start};
        while (!path.empty()) {
            const int vertex = path.back();
            // The pointer stays valid because no edge is added during a walk.
            if (BalanceEdge* edge = NextUnusedEdge(vertex)) {
                edge->used = true;
                path.push_back(edge->first == vertex ? edge->second : edge->first);
            } else {
                circuit.push_back(vertex);
                path.pop_back();
            }
        }
        // Vertices are recorded as the walk backs out of dead ends, last one first.
        std::ranges::reverse(circuit);
        return circuit;
    }

private:
    struct BalanceEdge {
        int first = 0;
        int second = 0;
        bool used = false;
    };

    BalanceEdge* NextUnusedEdge(int vertex) {
        for (const std::size_t index : edgesAt_[vertex]) {
            if (!edges_[index].used) {
                return &edges_[index];
            }
        }
        return nullptr;
    }

    std::vector<BalanceEdge> edges_;
    std::vector<std::vector<std::size_t>> edgesAt_;
};

/// The pairs that meet an odd number of times, in order of their first meeting.
std::vector<PairKey> OddPairs(const MatchupRounds& rounds, const PairTable& totals) {
    std::vector<PairKey> pairs;
    for (const MatchupRound& round : rounds) {
        for (const Matchup& matchup : round.pairs) {
            const PairKey pair(matchup);
            // Pairs come back in later rounds, but a second entry would give the graph two edges
            // for one extra game.
            if (totals[pair] % 2 != 0 && std::ranges::find(pairs, pair) == pairs.end()) {
                pairs.push_back(pair);
            }
        }
    }
    return pairs;
}

// An Euler circuit leaves every club as often as it arrives, so letting the club it leaves host the
// extra game halves each club's odd pairs. A dummy club makes every degree even.
PairTable BuildBalancedOddHomeHosts(const std::vector<PairKey>& oddPairs, int teamCount) {
    const int dummy = teamCount + 1;
    BalanceGraph graph(dummy);
    for (const PairKey pair : oddPairs) {
        graph.Connect(pair.low, pair.high);
    }
    for (int club = 1; club <= teamCount; ++club) {
        // Each club gains at most one dummy edge. The number of odd vertices in a graph is always
        // even, so the dummy's own degree comes out even too.
        if (graph.HasOddDegree(club)) {
            graph.Connect(club, dummy);
        }
    }

    PairTable hosts(teamCount);
    // The odd pairs may form separate groups, so every vertex gets a turn as start. One with no
    // unused edges yields a circuit of a single vertex, which has no steps.
    for (int start = 1; start <= dummy; ++start) {
        const std::vector<int> circuit = graph.WalkEulerCircuit(start);
        // With odd pairs 1-2, 1-3 and 2-3 the circuit is 1, 2, 3, 1: club 1 hosts 2, 2 hosts 3 and
        // 3 hosts 1.
        for (std::size_t step = 1; step < circuit.size(); ++step) {
            const int from = circuit[step - 1];
            const int to = circuit[step];
            // Steps through the dummy are no games. A club with 11 odd pairs thus hosts 5 or 6 of
            // the extra games.
            if (from != dummy && to != dummy) {
                hosts[{from, to}] = from;
            }
        }
    }
    return hosts;
}

}  // namespace

std::vector<GameDay> AssignHomeClubs(const MatchupRounds& rounds, int teamCount) {
    const PairTable totals = TotalPairGames(rounds, teamCount);
    const PairTable oddGameHosts = BuildBalancedOddHomeHosts(OddPairs(rounds, totals), teamCount);

    PairTable played(teamCount);
    std::vector<GameDay> days;
    for (const MatchupRound& round : rounds) {
        for (int game = 0; game < round.length; ++game) {
            GameDay& day = days.emplace_back();
            for (const Matchup& matchup : round.pairs) {
                const PairKey pair(matchup);
                // Of 25 meetings the lower id hosts 13 if the extra game is its own, otherwise 12.
                const int hostedByLower =
                    totals[pair] / 2 + (oddGameHosts[pair] == pair.low ? 1 : 0);
                // Counted per game and not per round, so the host can change within a series.
                const bool lowerHosts = played[pair]++ < hostedByLower;
                day.push_back(lowerHosts ? GamePairing{pair.low, pair.high}
                                         : GamePairing{pair.high, pair.low});
            }
        }
    }
    return days;
}
