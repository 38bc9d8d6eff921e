#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "data/records/player_data.h"
#include "season/records/season_records.h"

namespace FreshLobbyRuntime {

/// Players beside their season lines, each line looked up once: a page that ranks the league on
/// several boards takes them once and ranks them all from here. Taken anew after a game.
class SeasonLines {
public:
    struct Lined {
        const PlayerRef* player;
        const PlayerSeasonRecord* line;
    };

    explicit SeasonLines(RefList<PlayerData> players);
    /// Every player of the league, as `GetLeaguePlayers` lists them.
    static SeasonLines OfLeague();
    // The entries point into its own list of players, which a move carries along and a copy
    // would not.
    SeasonLines(const SeasonLines&) = delete;
    SeasonLines& operator=(const SeasonLines&) = delete;
    SeasonLines(SeasonLines&&) = default;
    SeasonLines& operator=(SeasonLines&&) = default;

    const std::vector<Lined>& Hitters() const { return hitters_; }
    const std::vector<Lined>& Pitchers() const { return pitchers_; }
    bool OfWholeLeague() const { return wholeLeague_; }

private:
    RefList<PlayerData> players_;
    bool wholeLeague_ = false;
    std::vector<Lined> hitters_;
    std::vector<Lined> pitchers_;
};

/// The league's wOBA and FIP component, from these lines when they are the whole league's.
float LeagueWoba(const SeasonLines& players);
float LeaguePitcherFipComponent(const SeasonLines& players);

/// The batters among the players, best first, by "HR", "RBI", "R", "SB", "OPS", "WAR" or else by
/// average. A rate board holds those who qualify, and while nobody does, those who have batted.
/// With `most`, only the first so many of them.
RefList<PlayerData> RankedHittersBy(const SeasonLines& players, std::string_view category,
                                    int most = std::numeric_limits<int>::max());
RefList<PlayerData> RankedHittersBy(const RefList<PlayerData>& players, std::string_view category,
                                    int most = std::numeric_limits<int>::max());

/// The pitchers among the players, best first, by "ERA", "SV", "SO", "WHIP", "WAR" or else by
/// wins. The ERA board is empty until somebody qualifies.
RefList<PlayerData> RankedPitchersBy(const SeasonLines& players, std::string_view category,
                                     int most = std::numeric_limits<int>::max());
RefList<PlayerData> RankedPitchersBy(const RefList<PlayerData>& players, std::string_view category,
                                     int most = std::numeric_limits<int>::max());

}  // namespace FreshLobbyRuntime
