/*
 * Ranks hitters and pitchers by a statistical category and returns the leading players.
 * SeasonLines pairs each player with his season line once, split by kind. A category then picks a
 * pool and a measure, and Board sorts by that measure. Measures are best when largest, so those
 * where less is better are negated. WAR also needs a league figure, which is worked out before the
 * sort.
 */
#include "office/statistics/leader_boards.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "office/statistics/rate_statistics.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

/// The primary key and two tie-breaks, each best when largest.
using Merit = std::tuple<float, float, float>;
using Line = const PlayerSeasonRecord&;
using Pool = std::vector<SeasonLines::Lined>;

template <typename Measure>
RefList<PlayerData> Board(int most, const Pool& pool, Measure merit) {
    const auto key = [&merit](const SeasonLines::Lined& entry) {
        const PlayerData& player = **entry.player;
        // Players equal on all three values are listed by name in ascending order, which keeps the
        // board steady.
        return std::tuple(Descending<Merit>(merit(player, *entry.line)),
                          std::string_view(player.name));
    };
    // When fewer rows are wanted than the pool holds, only the leading ones need to be put in
    // order; otherwise the whole pool is sorted.
    const Pool ranked =
        most < Count(pool) ? FirstSortedBy(pool, key, most) : SortedByInLine(pool, key);
    return Map(ranked, [](const SeasonLines::Lined& entry) { return *entry.player; });
}

Pool Filtered(const Pool& pool, bool (*keep)(const PlayerData&, Line)) {
    return Filter(pool, [keep](const SeasonLines::Lined& entry) {
        return keep(**entry.player, *entry.line);
    });
}

Pool CountOf(const Pool& pool, int PlayerSeasonRecord::*played) {
    return Filter(pool,
                  [played](const SeasonLines::Lined& entry) { return entry.line->*played > 0; });
}

// With 20 home runs each, a hitter with 400 at-bats stands above one with 350, since the larger
// tie-break wins.
RefList<PlayerData> CountBoard(int most, const Pool& pool, int PlayerSeasonRecord::*count,
                               int PlayerSeasonRecord::*tieBreak) {
    return Board(most, pool, [=](const PlayerData&, Line line) {
        return Merit(line.*count, line.*tieBreak, 0);
    });
}

/// Those who qualify; failing that those who have played, and failing that everybody.
Pool RatePool(const Pool& players, bool (*qualifies)(const PlayerData&, Line),
              int PlayerSeasonRecord::*played) {
    // Early in a season nobody may qualify yet, so the pool widens step by step. One qualified
    // player is enough to keep all the unqualified ones out.
    Pool pool = Filtered(players, qualifies);
    if (pool.empty()) pool = CountOf(players, played);
    return pool.empty() ? players : pool;
}

}  // namespace

SeasonLines::SeasonLines(RefList<PlayerData> players) : players_(std::move(players)) {
    hitters_.reserve(players_.size());
    pitchers_.reserve(players_.size());
    // The loop variable must be a reference, because its address is stored. The entries point into
    // players_ and at the season lines, so that list must not be altered while they are in use.
    for (const PlayerRef& player : players_) {
        (player->IsPitcher() ? pitchers_ : hitters_).push_back({&player, &SeasonLine(*player)});
    }
}

SeasonLines SeasonLines::OfLeague() {
    SeasonLines lines(GetLeaguePlayers());
    // Marks the list as complete, which lets the league figures below be summed from it directly.
    lines.wholeLeague_ = true;
    return lines;
}

float LeagueWoba(const SeasonLines& players) {
    // A partial list must not be its own yardstick: one club's hitters are still measured against
    // the average of the league.
    if (!players.OfWholeLeague()) return LeagueWoba();
    LeagueWobaSum sum;
    for (const SeasonLines::Lined& batter : players.Hitters()) sum.Add(*batter.line);
    return sum.Woba();
}

float LeaguePitcherFipComponent(const SeasonLines& players) {
    // As with the hitters' average, only a complete list is summed here; for any other the
    // league's own figure is used.
    if (!players.OfWholeLeague()) return LeaguePitcherFipComponent();
    LeagueFipSum sum;
    for (const SeasonLines::Lined& pitcher : players.Pitchers()) sum.Add(*pitcher.line);
    return sum.Component();
}

// The counting categories and WAR rank every hitter. OPS and the batting average use the narrower
// rate pool, and an unknown category is treated as batting average.
RefList<PlayerData> RankedHittersBy(const SeasonLines& players, std::string_view category,
                                    int most) {
    constexpr auto kAtBats = &PlayerSeasonRecord::atBats;
    const Pool& hitters = players.Hitters();
    if (category == "HR") return CountBoard(most, hitters, &PlayerSeasonRecord::homeRuns, kAtBats);
    if (category == "RBI") return CountBoard(most, hitters, &PlayerSeasonRecord::rbi, kAtBats);
    if (category == "SB") return CountBoard(most, hitters, &PlayerSeasonRecord::steals, kAtBats);
    if (category == "R")
        return Board(most, hitters, [](const PlayerData&, Line line) {
            return Merit(line.runs, BoardPlateAppearances(line), 0);
        });
    if (category == "WAR") {
        return Board(most, hitters,
                     [league = LeagueWoba(players)](const PlayerData& player, Line line) {
                         return Merit(HitterWarValue(player, line, league), line.atBats, 0);
                     });
    }

    const Pool pool = RatePool(hitters, QualifiedForBatting, kAtBats);
    if (category == "OPS")
        return Board(most, pool, [](const PlayerData&, Line line) {
            return Merit(OpsValue(line), BoardPlateAppearances(line), 0);
        });
    return Board(most, pool, [](const PlayerData&, Line line) {
        // Equal averages are decided by plate appearances and then by hits.
        return Merit(BattingAverage(line), BoardPlateAppearances(line), line.hits);
    });
}

// The pairs live only for this call; the result holds references to the players themselves, so it
// outlasts them.
RefList<PlayerData> RankedHittersBy(const RefList<PlayerData>& players, std::string_view category,
                                    int most) {
    return RankedHittersBy(SeasonLines(players), category, most);
}

// An unknown category is ranked by wins.
RefList<PlayerData> RankedPitchersBy(const SeasonLines& players, std::string_view category,
                                     int most) {
    constexpr auto kOuts = &PlayerSeasonRecord::outsPitched;
    const Pool& pitchers = players.Pitchers();
    if (category == "SO") return CountBoard(most, pitchers, &PlayerSeasonRecord::strikeouts, kOuts);
    if (category == "SV")
        return Board(most, pitchers, [](const PlayerData&, Line line) {
            // Negating turns the lowest average into the largest key: with equal saves, 2.50
            // becomes -2.50 and stands above -3.10.
            return Merit(line.saves, -EarnedRunAverage(line), 0);
        });
    if (category == "ERA") {
        // Only qualified pitchers appear here, with no wider pool to fall back on, so this board
        // can be empty while the WHIP board is not.
        return Board(most, Filtered(pitchers, QualifiedForEra), [](const PlayerData&, Line line) {
            return Merit(-EarnedRunAverage(line), line.outsPitched, 0);
        });
    }
    if (category == "WHIP") {
        // A pitcher without an out would enter only if nobody in the whole list had recorded one.
        return Board(most, RatePool(pitchers, QualifiedForEra, kOuts),
                     [](const PlayerData&, Line line) {
                         return Merit(-WalksAndHitsPerInning(line), line.outsPitched, 0);
                     });
    }
    if (category == "WAR") {
        return Board(
            most, pitchers,
            [league = LeaguePitcherFipComponent(players)](const PlayerData& player, Line line) {
                return Merit(PitcherWarValue(player, line, league), line.outsPitched, 0);
            });
    }
    return Board(most, pitchers, [](const PlayerData&, Line line) {
        // Equal wins go to the pitcher with more outs, and after that to the lower earned run
        // average.
        return Merit(line.wins, line.outsPitched, -EarnedRunAverage(line));
    });
}

RefList<PlayerData> RankedPitchersBy(const RefList<PlayerData>& players, std::string_view category,
                                     int most) {
    return RankedPitchersBy(SeasonLines(players), category, most);
}

}  // namespace FreshLobbyRuntime
