#pragma once

#include "data/records/player_data.h"

#include <string>
#include <string_view>

/// The values of `PlayerData::roster_level`, as they are saved.
namespace RosterLevels {

inline constexpr std::string_view kFirstTeam = "first";
inline constexpr std::string_view kSecondTeam = "second";
inline constexpr std::string_view kProspect = "prospect";
inline constexpr std::string_view kFreeAgent = "free_agent";  ///< Out of contract.
inline constexpr std::string_view kReleased = "free";         ///< Let go by his club.
inline constexpr std::string_view kDraft = "draft";           ///< In a draft pool, not yet picked.
inline constexpr std::string_view kOverseas = "OVERSEAS";
inline constexpr std::string_view kMilitaryService = "군입대";

}  // namespace RosterLevels

/// Whether the player is on the first team; an empty level counts as that.
inline bool IsFirstTeamPlayer(const PlayerData& player) {
    const std::string_view level = player.roster_level;
    return level.empty() || level == RosterLevels::kFirstTeam;
}
inline bool IsFirstTeamPlayer(const PlayerRef& player) {
    return player && IsFirstTeamPlayer(*player);
}

/// Whether the player is away on military service, out of his club's squad meanwhile.
inline bool IsInMilitaryService(const PlayerData& player) {
    // As views the lengths are compared first, which nearly always settles it.
    return std::string_view(player.roster_level) == RosterLevels::kMilitaryService;
}

namespace RosterLevelNormalizer {

/// The canonical level for an alias such as "1군" or "2nd"; any other text, trimmed.
std::string Normalize(std::string_view value);

/// Gives every player his canonical level.
void Normalize(const RefList<PlayerData>& players);

}  // namespace RosterLevelNormalizer
