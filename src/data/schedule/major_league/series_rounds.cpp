/*
 * Produces the rounds of a season, in each of which all thirty clubs play one series. Seven
 * four-game rounds are constructed first and settle which clubs are bonus pairs; those pairs fix
 * how many three-game series every pair still needs. A backtracking search then peels 44 full
 * rounds off that table, retrying with other seeds when it gets stuck. Finally the three-game,
 * four-game and two-game rounds are merged into one sequence that avoids repeating a matchup back
 * to back where it can. Ties are broken by seeded ranks, so the same groups and year give the same
 * result.
 */
#include "data/schedule/major_league/series_rounds.h"

#include "core/lists.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <tuple>

namespace MajorLeague {
namespace {

using ClubSet = std::bitset<kTeamCount + 1>;

/// A fixed but scrambled rank for a value, which breaks every tie of the searches.
int ScrambledOrder(int value, int seed) {
    // Unsigned arithmetic lets the products wrap without undefined behaviour, and the final mask
    // keeps the rank from being negative.
    const auto mixed = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) * 1103515245u +
                                                 static_cast<std::uint32_t>(seed) * 12345u);
    return (mixed ^ (mixed >> 16)) & 0x7FFFFFFF;
}

/// Pairs off some clubs of one league so that each meets a new opponent from another division.
class BonusMatching {
public:
    BonusMatching(std::vector<int> teams, const LeagueGroups& groups, const BonusPairs& existing,
                  int seed)
        : teams_(std::move(teams)), groups_(groups), existing_(existing), seed_(seed) {}

    std::vector<Matchup> Find() {
        if (!Extend()) {
            throw std::logic_error(ErrorText("Unable to pair non-division four-game opponents."));
        }
        return result_;
    }

private:
    // The club itself drops out as well, since it shares its own division.
    std::vector<int> Partners(int club) const {
        std::vector<int> partners = teams_;
        std::erase_if(partners, [&](int other) {
            return used_[other] || groups_.SameDivision(club, other) ||
                   std::ranges::count(existing_, PairKey(club, other)) > 0;
        });
        return partners;
    }

    bool Extend() {
        if (used_.count() == teams_.size()) {
            return true;
        }
        // Paired clubs sort last because `false` precedes `true`, so this picks a free club, the
        // one with the fewest partners left. If it has none, the candidate loop is empty and the
        // search backs up at once.
        const int first = std::ranges::min(teams_, {}, [&](int club) {
            return std::tuple(used_.test(club), Partners(club).size(), ScrambledOrder(club, seed_));
        });
        std::vector<int> candidates = Partners(first);
        std::ranges::stable_sort(
            candidates, {}, [&](int club) { return ScrambledOrder(club, seed_ + first * 17); });

        for (const int candidate : candidates) {
            used_.set(first).set(candidate);
            result_.push_back({first, candidate});
            if (Extend()) {
                return true;
            }
            result_.pop_back();
            used_.reset(first).reset(candidate);
        }
        return false;
    }

    std::vector<int> teams_;
    const LeagueGroups& groups_;
    const BonusPairs& existing_;
    int seed_;
    ClubSet used_;
    std::vector<Matchup> result_;
};

/// Adds one round of a division's round robin and returns the club that it leaves without a game.
int AddFiveTeamRound(std::span<const int> teams, int round, std::vector<Matchup>& output) {
    constexpr int kNobody = 0;
    std::vector<int> seats(teams.begin(), teams.end());
    seats.push_back(kNobody);

    const MatchupRounds rounds = CircleRounds(seats, 1);
    int byeTeam = kNobody;
    for (const Matchup& matchup : rounds[round].pairs) {
        // Clubs are numbered from 1, so the placeholder 0 is always the lower half of its pair,
        // and the other half has the bye.
        if (const PairKey pair(matchup); pair.low == kNobody) {
            byeTeam = pair.high;
        } else {
            output.push_back(matchup);
        }
    }
    return byeTeam;
}

/// A round of division games. Of the six clubs left over, two are rivals and meet; the other four
/// become bonus pairs. Returns the rivals.
Matchup AddDivisionRound(FourGameSeries& series, const LeagueGroups& groups, int round) {
    std::vector<Matchup> pairs;
    std::array<std::vector<int>, kLeagueCount> byes;
    for (int league = 0; league < kLeagueCount; ++league) {
        for (int division = 0; division < kDivisionsPerLeague; ++division) {
            byes[league].push_back(
                AddFiveTeamRound(groups.Division(league, division), round, pairs));
        }
    }

    // Leaves one rival meeting and two bonus pairs beside the twelve division games, which makes
    // the fifteen pairs of a full round. The two clubs still idle in a league come from different
    // divisions, as a bonus pair must.
    const int rivalsDivision = round % kDivisionsPerLeague;
    const Matchup rivals{byes[0][rivalsDivision], byes[1][rivalsDivision]};
    pairs.push_back(rivals);
    for (std::vector<int>& idle : byes) {
        idle.erase(idle.begin() + rivalsDivision);
        pairs.push_back({idle[0], idle[1]});
        series.bonusPairs.emplace_back(pairs.back());
    }
    series.rounds.push_back({.length = 4, .pairs = std::move(pairs)});
    return rivals;
}

/// A round of five pairs of rivals, in which everybody else becomes a bonus pair.
void AddRivalsRound(FourGameSeries& series, const LeagueGroups& groups,
                    std::span<const Matchup> rivals, int seed) {
    std::vector<Matchup> pairs(rivals.begin(), rivals.end());
    for (int league = 0; league < kLeagueCount; ++league) {
        std::vector<int> idle(groups.League(league).begin(), groups.League(league).end());
        for (const Matchup& matchup : rivals) {
            std::erase(idle, league == 0 ? matchup.first : matchup.second);
        }
        // `Find` returns its pairs by value, so the matching no longer reads `series.bonusPairs`
        // when the loop starts to append to it.
        for (const Matchup& matchup :
             BonusMatching(idle, groups, series.bonusPairs, seed + league).Find()) {
            pairs.push_back(matchup);
            series.bonusPairs.emplace_back(matchup);
        }
    }
    series.rounds.push_back({.length = 4, .pairs = std::move(pairs)});
}

// Exactly two bonus opponents per club is what lets `OrientBonusCycles` walk the pairs as closed
// cycles.
bool IsComplete(const FourGameSeries& series) {
    const auto isFull = [](const MatchupRound& round) {
        return round.pairs.size() == kGamesPerDay;
    };
    const auto hasTwoBonusOpponents = [&](int club) {
        return CountIf(series.bonusPairs,
                       [club](PairKey pair) { return pair.low == club || pair.high == club; }) == 2;
    };
    return All(series.rounds, isFull) && All(ClubRange(1, kTeamCount), hasTwoBonusOpponents);
}

/// Finds one round among the series still to be played, placing the most constrained club first.
class QuotaMatching {
public:
    QuotaMatching(const PairTable& remaining, int seed) : remaining_(remaining), seed_(seed) {
        for (int club = 1; club <= kTeamCount; ++club) {
            free_.set(club);
            scrambled_[club] = ScrambledOrder(club, seed_);
            for (int other = 1; other <= kTeamCount; ++other) {
                // Only pairs of different clubs ever receive a quota, so the diagonal stays 0 and
                // no club becomes its own opponent.
                opponents_[club][other] = remaining[{club, other}] > 0;
            }
        }
    }

    std::optional<std::vector<Matchup>> Find() {
        return Extend() ? std::optional(result_) : std::nullopt;
    }

private:
    /// An opponent for the club placed first, in the order in which they are tried.
    struct Candidate {
        std::tuple<int, int, int> order;
        int club = 0;
    };

    /// The free club with the fewest free opponents; of equals, the first in scrambled order and
    /// then by id.
    int MostConstrained() const {
        int chosen = 0;
        std::pair<std::size_t, int> fewest;
        for (int club = 1; club <= kTeamCount; ++club) {
            if (!free_[club]) continue;
            // Counting only free opponents exposes a dead end early: a club with none left has the
            // smallest key, is chosen next and fails immediately.
            const std::pair key((opponents_[club] & free_).count(), scrambled_[club]);
            if (chosen == 0 || key < fewest) {
                chosen = club;
                fewest = key;
            }
        }
        return chosen;
    }

    bool Extend() {
        // The budget is shared by the whole search and spent on each call, including those that
        // fail. Once it runs out, every pending level unwinds, so an empty result can mean that
        // the search was cut short and not that no round exists.
        if (--searchBudget_ < 0) {
            return false;
        }
        if (free_.none()) {
            return true;
        }
        const int first = MostConstrained();
        const ClubSet open = opponents_[first] & free_;
        std::array<Candidate, kTeamCount> candidates;
        std::size_t count = 0;
        for (int club = 1; club <= kTeamCount; ++club) {
            if (!open[club]) continue;
            // The negated count puts pairs with the most series left first: 3 left sorts as -3,
            // ahead of -2. Using up large quotas early keeps the last rounds from being left with
            // a few pairs that no longer fit together.
            candidates[count++] = {.order = {-remaining_[{first, club}],
                                             ScrambledOrder(club, seed_ + first * 43), club},
                                   .club = club};
        }
        // The club closes every order, so no two are equal and any sort gives the one sequence.
        std::sort(candidates.begin(), candidates.begin() + count,
                  [](const Candidate& a, const Candidate& b) { return a.order < b.order; });

        for (const Candidate& candidate : std::span(candidates).first(count)) {
            free_.reset(first).reset(candidate.club);
            result_.push_back({first, candidate.club});
            if (Extend()) {
                return true;
            }
            result_.pop_back();
            free_.set(first).set(candidate.club);
        }
        return false;
    }

    const PairTable& remaining_;
    int seed_;
    int searchBudget_ = 20000;
    std::array<int, kTeamCount + 1> scrambled_{};
    std::array<ClubSet, kTeamCount + 1> opponents_;
    ClubSet free_;
    std::vector<Matchup> result_;
};

// A club's quotas must sum to the 44 three-game rounds: 4 division opponents at 3, 8 league
// opponents at 2, 2 bonus opponents at 1 and 14 interleague opponents at 1 give 12 + 16 + 2 + 14.
// Rivals get none, as their six games come from one four-game and one two-game series.
int ThreeGameSeriesQuota(Relation relation) {
    switch (relation) {
        case Relation::Division:
            return 3;
        case Relation::League:
            return 2;
        case Relation::BonusPair:
        case Relation::Interleague:
            return 1;
        case Relation::Rivals:
            break;
    }
    return 0;
}

/// Splits the quotas into rounds. The last rounds can run into a dead end, which gives nothing.
std::optional<MatchupRounds> FactorQuotas(PairTable remaining, int seed) {
    constexpr int kThreeGameRounds = 44;
    MatchupRounds rounds;
    for (int round = 0; round < kThreeGameRounds; ++round) {
        std::optional<std::vector<Matchup>> pairs =
            QuotaMatching(remaining, seed + round * 37).Find();
        if (!pairs) {
            return std::nullopt;
        }
        for (const Matchup& matchup : *pairs) {
            // The matching holds a reference to this table, but it is a temporary that is gone
            // before the counts change.
            --remaining[PairKey(matchup)];
        }
        rounds.push_back({.length = 3, .pairs = std::move(*pairs)});
    }
    return rounds;
}

/// The pairs of one round, to be asked whether another round repeats them.
class RoundPairs {
public:
    explicit RoundPairs(const MatchupRound& round) {
        for (const Matchup& matchup : round.pairs) meets_[Cell(PairKey(matchup))] = true;
    }

    int Overlap(const MatchupRound& other) const {
        return CountIf(other.pairs,
                       [&](const Matchup& matchup) { return meets_[Cell(PairKey(matchup))]; });
    }

private:
    static std::size_t Cell(PairKey pair) {
        // Each lower club has a row of 31 cells, so the highest pair, 29 and 30, lands in cell 929
        // of 961.
        return static_cast<std::size_t>(pair.low * (kTeamCount + 1) + pair.high);
    }

    std::bitset<(kTeamCount + 1) * (kTeamCount + 1)> meets_;
};

std::int64_t RoundOrder(const MatchupRound& round, int position) {
    // Fifteen ranks of up to 31 bits can exceed 32 bits, hence the wider sum.
    std::int64_t order = 0;
    for (const Matchup& matchup : round.pairs) {
        order += ScrambledOrder(matchup.first * 31 + matchup.second, position * 101);
    }
    return order;
}

}  // namespace

FourGameSeries BuildFourGameSeries(const LeagueGroups& groups) {
    FourGameSeries series;
    std::vector<Matchup> waitingRivals = groups.DesignatedRivals();
    for (int round = 0; round < kDivisionSize; ++round) {
        // The five division rounds use up five of the fifteen rival pairs, leaving ten for the two
        // rounds below. The erase compares whole matchups, so both sides must list the club of
        // league 0 first.
        std::erase(waitingRivals, AddDivisionRound(series, groups, round));
    }
    constexpr int kRivalsPerRound = 5;
    for (int round = 0; round < 2; ++round) {
        const auto rivals =
            std::span(waitingRivals).subspan(round * kRivalsPerRound, kRivalsPerRound);
        AddRivalsRound(series, groups, rivals, round * 31 + 700);
    }
    if (!IsComplete(series)) {
        throw std::logic_error(ErrorText("Four-game series construction failed."));
    }
    return series;
}

MatchupRounds BuildTwoGameSeries(const LeagueGroups& groups) {
    return {{.length = 2, .pairs = groups.DesignatedRivals()}};
}

MatchupRounds BuildThreeGameSeries(const LeagueGroups& groups, const BonusPairs& bonusPairs,
                                   int year) {
    PairTable quotas(kTeamCount);
    for (const PairKey pair : AllPairs()) {
        quotas[pair] = ThreeGameSeriesQuota(RelationOf(pair, groups, bonusPairs));
    }
    constexpr int kAttempts = 64;
    // Each attempt shifts the seed and thereby the order in which clubs and opponents are tried.
    // The year is part of the seed as well, so seasons differ although their quotas are the same.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (std::optional<MatchupRounds> rounds =
                FactorQuotas(quotas, year * 97 + attempt * 1009)) {
            return std::move(*rounds);
        }
    }
    throw std::logic_error(ErrorText("Unable to factor the three-game matchup matrix."));
}

MatchupRounds OrderSeriesRounds(MatchupRounds threeGameRounds, MatchupRounds fourGameRounds,
                                MatchupRounds twoGameRounds) {
    // The 52 positions use up the sources exactly: 44 three-game rounds, 7 four-game rounds and 1
    // two-game round, or 132 + 28 + 2 = 162 games. Changing a position list or a round count on
    // its own would empty one source too soon.
    constexpr int kRoundCount = 52;
    constexpr int kTwoGamePosition = 14;
    constexpr std::array kFourGamePositions = {3, 10, 17, 24, 32, 40, 48};

    MatchupRounds season;
    for (int position = 0; position < kRoundCount; ++position) {
        const bool fourGames = std::ranges::count(kFourGamePositions, position) > 0;
        MatchupRounds& source = position == kTwoGamePosition ? twoGameRounds
                                : fourGames                  ? fourGameRounds
                                                             : threeGameRounds;
        const std::optional<RoundPairs> last =
            season.empty() ? std::nullopt : std::optional<RoundPairs>(season.back());
        // The choice is greedy: it takes the round that shares the fewest pairs with the previous
        // one and lets the scrambled order decide between equals. It prefers no repeats but does
        // not guarantee it, since the last rounds of a source leave little choice.
        const auto next = std::ranges::min_element(source, {}, [&](const MatchupRound& round) {
            const int overlap = last ? last->Overlap(round) : 0;
            return std::pair(overlap, RoundOrder(round, position));
        });
        season.push_back(std::move(*next));
        source.erase(next);
    }
    return season;
}

}  // namespace MajorLeague
