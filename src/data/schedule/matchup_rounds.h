#pragma once

#include <algorithm>
#include <compare>
#include <span>
#include <vector>

/// Two clubs that meet, before it is settled who is at home.
struct Matchup {
    int first = 0;
    int second = 0;

    bool operator==(const Matchup&) const = default;
};

/// Names a pair of clubs whichever way round they are given.
struct PairKey {
    int low;
    int high;

    PairKey(int one, int other) : low(std::min(one, other)), high(std::max(one, other)) {}
    explicit PairKey(const Matchup& matchup) : PairKey(matchup.first, matchup.second) {}

    bool operator==(const PairKey&) const = default;
};

/// A number for every pair of the clubs 1..n, all 0 at first.
class PairTable {
public:
    explicit PairTable(int teamCount) : stride_(teamCount + 1), cells_(stride_ * stride_) {}

    int& operator[](PairKey pair) { return cells_[pair.low * stride_ + pair.high]; }
    int operator[](PairKey pair) const { return cells_[pair.low * stride_ + pair.high]; }

private:
    int stride_;
    std::vector<int> cells_;
};

/// A block of `length` game days on each of which the same pairs meet.
struct MatchupRound {
    int length = 0;
    std::vector<Matchup> pairs;
};

using MatchupRounds = std::vector<MatchupRound>;

/// The club ids from `first` to `last`.
std::vector<int> ClubRange(int first, int last);

/// One round robin of an even number of clubs, by the circle method.
MatchupRounds CircleRounds(std::vector<int> clubs, int length);

/// The round robins of two groups of one size, played side by side.
MatchupRounds ParallelCircleRounds(const std::vector<int>& firstGroup,
                                   const std::vector<int>& secondGroup, int length);

/// Every club of one group against every club of the other, which must be of the same size.
MatchupRounds CrossRounds(const std::vector<int>& firstGroup, const std::vector<int>& secondGroup,
                          int length);

/// Appends all the source rounds `cycles` times, each time starting one round later.
void AppendCycles(MatchupRounds& target, std::span<const MatchupRound> source, int cycles);

/// How many games each pair plays over all the rounds.
PairTable TotalPairGames(const MatchupRounds& rounds, int teamCount);
