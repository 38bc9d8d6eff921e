#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/player_data.h"

/// What the scout department looks for. The texts are as typed: a blank one, or a number that does
/// not parse, asks for nothing.
struct ScoutFilters {
    std::string scoutSearchText;
    std::string scoutTeamText;
    std::string scoutOvrText;
    std::string scoutAgeMinText;
    std::string scoutAgeMaxText;
    std::vector<std::string> scoutPositionFilters;  ///< "P" is any pitcher; none is any position.
    int scoutMinimumOverall = 0;                    ///< In dots.
};

enum class ScoutSortKey { Ability, Age };

struct ScoutSort {
    ScoutSortKey scoutSortKey = ScoutSortKey::Ability;
    bool scoutSortDescending = true;
};

namespace FreshLobbyRuntime {

/// The position choice that clears all others.
inline constexpr char kAllPositions[] = "ALL";

/// Whether the user's club could acquire him: a player of another league club, a free agent, or a
/// second-team player abroad.
bool IsScoutTransferEligible(const PlayerData& player);

/// The eligible ones who meet every condition, in their order.
RefList<PlayerData> FilterScoutPlayers(const RefList<PlayerData>& players,
                                       const ScoutFilters& filters);
/// The same for a list that has been through `FilterScoutPlayers` already, which saves looking
/// at every player's club and market again.
RefList<PlayerData> NarrowScoutPlayers(const RefList<PlayerData>& eligible,
                                       const ScoutFilters& filters);
/// The first `most` of them in the order chosen; the rest are not sorted.
RefList<PlayerData> SortScoutPlayers(const RefList<PlayerData>& players, ScoutSort sort,
                                     int most = std::numeric_limits<int>::max());

bool IsScoutPositionSelected(const ScoutFilters& filters, std::string_view position);
void ToggleScoutPositionFilter(ScoutFilters& filters, std::string_view position);
/// The current key turns round; another one starts from the highest.
void ToggleScoutSort(ScoutSort& sort, ScoutSortKey key);

/// The active conditions in one line. It quotes what was typed, so draw it without markup.
std::string ScoutFilterSummaryText(const ScoutFilters& filters);

}  // namespace FreshLobbyRuntime
