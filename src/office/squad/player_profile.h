#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records/player_data.h"

/// Where training is taking an attribute.
enum class TrainingStatTrend { None, UpFast, UpSlow, DownSlow, DownFast };

// The judgements on a player's own page.
namespace FreshLobbyRuntime {

/// Stands in for the roles of a player who can only bat.
inline constexpr char kNoRole[] = "-";

/// 0 for his own position, from 1 on for his alternatives in their order, -1 for any other.
int PositionPreference(const PlayerData& player, std::string_view position);
/// His position and up to two alternatives, leaving out the designated hitter.
std::vector<std::string> SuitabilityRoles(const PlayerData& player);
float RosterRoleSuitabilityDots(const PlayerData& player, std::string_view role);
/// Whether the attribute matters in that position or pitching role.
bool IsDetailFocusStat(std::string_view role, StatField stat);

TrainingStatTrend TrainingTrendForStat(const PlayerData& player, StatField stat);

}  // namespace FreshLobbyRuntime
