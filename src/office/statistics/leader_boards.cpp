#include "office/statistics/leader_boards.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "office/statistics/rate_statistics.h"

namespace FreshLobbyRuntime {
namespace {

/// The primary key and two tie-breaks, each best when largest.
using Merit = std::tuple<float, float, float>;
using Line = const PlayerSeasonRecord&;

template <typename Measure>
RefList<PlayerData> Board(int most, const RefList<PlayerData>& pool, Measure merit) {
    // A page ranks the whole league several times over, free agents included, so each player's
    // season line is looked up once for his key; the merits read it rather than look it again.
    const auto key = [&merit](const PlayerRef& player) {
        return std::tuple(Descending<Merit>(merit(*player, SeasonLine(*player))),
                          std::string_view(player->name));
    };
    return most < Count(pool) ? FirstSortedBy(pool, key, most) : SortedByInLine(pool, key);
}

RefList<PlayerData> CountBoard(int most, const RefList<PlayerData>& pool,
                               int PlayerSeasonRecord::*count, int PlayerSeasonRecord::*tieBreak) {
    return Board(most, pool, [=](const PlayerData&, Line line) {
        return Merit(line.*count, line.*tieBreak, 0);
    });
}

/// Those who qualify; failing that those who have played, and failing that everybody.
RefList<PlayerData> RatePool(const RefList<PlayerData>& players,
                             bool (*qualifies)(const PlayerData&),
                             int PlayerSeasonRecord::*played) {
    RefList<PlayerData> pool =
        Filter(players, [=](const PlayerRef& player) { return qualifies(*player); });
    if (pool.empty())
        pool = Filter(players,
                      [=](const PlayerRef& player) { return SeasonLine(*player).*played > 0; });
    return pool.empty() ? players : pool;
}

}  // namespace

RefList<PlayerData> RankedHittersBy(const RefList<PlayerData>& players, std::string_view category,
                                    int most) {
    constexpr auto kAtBats = &PlayerSeasonRecord::atBats;
    const auto hitters =
        Filter(players, [](const PlayerRef& player) { return !player->IsPitcher(); });
    if (category == "HR") return CountBoard(most, hitters, &PlayerSeasonRecord::homeRuns, kAtBats);
    if (category == "RBI") return CountBoard(most, hitters, &PlayerSeasonRecord::rbi, kAtBats);
    if (category == "SB") return CountBoard(most, hitters, &PlayerSeasonRecord::steals, kAtBats);
    if (category == "R")
        return Board(most, hitters, [](const PlayerData&, Line line) {
            return Merit(line.runs, BoardPlateAppearances(line), 0);
        });
    if (category == "WAR") {
        return Board(most, hitters, [league = LeagueWoba()](const PlayerData& player, Line line) {
            return Merit(HitterWarValue(player, league), line.atBats, 0);
        });
    }

    const auto pool = RatePool(hitters, QualifiedForBatting, kAtBats);
    if (category == "OPS")
        return Board(most, pool, [](const PlayerData&, Line line) {
            return Merit(OpsValue(line), BoardPlateAppearances(line), 0);
        });
    return Board(most, pool, [](const PlayerData&, Line line) {
        return Merit(BattingAverage(line), BoardPlateAppearances(line), line.hits);
    });
}

RefList<PlayerData> RankedPitchersBy(const RefList<PlayerData>& players, std::string_view category,
                                     int most) {
    constexpr auto kOuts = &PlayerSeasonRecord::outsPitched;
    const auto pitchers = Filter(players, &PlayerData::IsPitcher);
    if (category == "SO") return CountBoard(most, pitchers, &PlayerSeasonRecord::strikeouts, kOuts);
    if (category == "SV")
        return Board(most, pitchers, [](const PlayerData&, Line line) {
            return Merit(line.saves, -EarnedRunAverage(line), 0);
        });
    if (category == "ERA") {
        return Board(
            most,
            Filter(pitchers, [](const PlayerRef& player) { return QualifiedForEra(*player); }),
            [](const PlayerData&, Line line) {
                return Merit(-EarnedRunAverage(line), line.outsPitched, 0);
            });
    }
    if (category == "WHIP") {
        return Board(most, RatePool(pitchers, QualifiedForEra, kOuts),
                     [](const PlayerData& player, Line line) {
                         return Merit(-PitcherWhipValue(player), line.outsPitched, 0);
                     });
    }
    if (category == "WAR") {
        return Board(most, pitchers,
                     [league = LeaguePitcherFipComponent()](const PlayerData& player, Line line) {
                         return Merit(PitcherWarValue(player, league), line.outsPitched, 0);
                     });
    }
    return Board(most, pitchers, [](const PlayerData&, Line line) {
        return Merit(line.wins, line.outsPitched, -EarnedRunAverage(line));
    });
}

}  // namespace FreshLobbyRuntime
