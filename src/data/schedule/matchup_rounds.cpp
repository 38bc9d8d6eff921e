/*
 * Builds rounds of pairs with home and away left open, and adds up the games they give each pair.
 * Longer schedules are composed from these pieces: two circles can run side by side, and finished
 * rounds can be repeated. Club ids pass through unchecked; the builders test only group sizes and
 * throw `std::logic_error` when those do not fit.
 */
#include "data/schedule/matchup_rounds.h"

#include <numeric>
#include <stdexcept>

std::vector<int> ClubRange(int first, int last) {
    std::vector<int> clubs(last - first + 1);
    std::iota(clubs.begin(), clubs.end(), first);
    return clubs;
}

// Opposite seats meet. Clubs 1 2 3 4 give 1-4 2-3, then seats 1 4 2 3 give 1-3 4-2, then 1 3 4 2
// give 1-2 3-4.
MatchupRounds CircleRounds(std::vector<int> clubs, int length) {
    const std::size_t count = clubs.size();
    // Also keeps `count - 1` from wrapping round, as it is unsigned.
    if (count < 2 || count % 2 != 0) {
        throw std::logic_error("Round-robin groups require an even team count.");
    }
    MatchupRounds rounds(count - 1, {.length = length});
    for (MatchupRound& round : rounds) {
        for (std::size_t seat = 0; seat < count / 2; ++seat) {
            round.pairs.push_back({clubs[seat], clubs[count - 1 - seat]});
        }
        // The first club keeps its seat while the others move round by one.
        std::rotate(clubs.begin() + 1, clubs.end() - 1, clubs.end());
    }
    return rounds;
}

MatchupRounds ParallelCircleRounds(const std::vector<int>& firstGroup,
                                   const std::vector<int>& secondGroup, int length) {
    MatchupRounds rounds = CircleRounds(firstGroup, length);
    const MatchupRounds others = CircleRounds(secondGroup, length);
    if (rounds.size() != others.size()) {
        throw std::logic_error("Parallel groups must have the same size.");
    }
    for (std::size_t index = 0; index < rounds.size(); ++index) {
        std::vector<Matchup>& pairs = rounds[index].pairs;
        pairs.insert(pairs.end(), others[index].pairs.begin(), others[index].pairs.end());
    }
    return rounds;
}

MatchupRounds CrossRounds(const std::vector<int>& firstGroup, const std::vector<int>& secondGroup,
                          int length) {
    const std::size_t count = firstGroup.size();
    if (count != secondGroup.size()) {
        throw std::logic_error("Cross-league groups must have the same size.");
    }
    MatchupRounds rounds(count, {.length = length});
    for (std::size_t shift = 0; shift < count; ++shift) {
        for (std::size_t seat = 0; seat < count; ++seat) {
            // With groups 1 2 3 and 4 5 6, shift 1 gives 1-5 2-6 3-4.
            rounds[shift].pairs.push_back({firstGroup[seat], secondGroup[(shift + seat) % count]});
        }
    }
    return rounds;
}

// Rounds A B C over two cycles become A B C B C A. The source must not view the target, whose
// storage may move as it grows.
void AppendCycles(MatchupRounds& target, std::span<const MatchupRound> source, int cycles) {
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (std::size_t step = 0; step < source.size(); ++step) {
            target.push_back(source[(cycle + step) % source.size()]);
        }
    }
}

PairTable TotalPairGames(const MatchupRounds& rounds, int teamCount) {
    PairTable totals(teamCount);
    for (const MatchupRound& round : rounds) {
        for (const Matchup& matchup : round.pairs) {
            // A pair meets on each day of its round, so a round of three adds 3.
            totals[PairKey(matchup)] += round.length;
        }
    }
    return totals;
}
