#pragma once

#include <limits>
#include <string_view>

#include "data/records/player_data.h"

namespace FreshLobbyRuntime {

/// The batters among the players, best first, by "HR", "RBI", "R", "SB", "OPS", "WAR" or else by
/// average. A rate board holds those who qualify, and while nobody does, those who have batted.
/// With `most`, only the first so many of them.
RefList<PlayerData> RankedHittersBy(const RefList<PlayerData>& players, std::string_view category,
                                    int most = std::numeric_limits<int>::max());

/// The pitchers among the players, best first, by "ERA", "SV", "SO", "WHIP", "WAR" or else by
/// wins. The ERA board is empty until somebody qualifies.
RefList<PlayerData> RankedPitchersBy(const RefList<PlayerData>& players, std::string_view category,
                                     int most = std::numeric_limits<int>::max());

}  // namespace FreshLobbyRuntime
