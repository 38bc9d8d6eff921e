#pragma once

#include <string_view>
#include <utility>

#include "core/color.h"
#include "data/records/player_data.h"

// How good a player is in a position or pitching role: as a rating up to 100, and as the half to
// five dots that screens show, which are fewer away from his own position.
namespace FreshLobbyRuntime {

/// Any pitcher, where a list of positions does not tell the roles apart.
inline constexpr char kAnyPitcherPosition[] = "P";

/// One of the three pitching roles, or "P".
bool IsPitcherPosition(std::string_view position);

/// His rating at a fielding position; his overall for the designated hitter or an unknown key.
float PositionAbility(const PlayerData& player, std::string_view position);
/// His rating in a pitching role; an unknown role counts as starting.
float PitcherRoleAbility(const PlayerData& player, std::string_view role);
/// His rating in his own pitching role.
float PitcherAbility(const PlayerData& player);
/// His rating in his own position or role.
float PositionPerformanceRating(const PlayerData& player);

float RatingToDots(float rating);
/// Takes a dot for each step down his list of alternatives, and nearly all for an unlisted
/// position.
float ApplyPositionPenalty(const PlayerData& player, std::string_view position, float baseDots);
float PositionSuitabilityDots(const PlayerData& player, std::string_view position);
float PitcherSuitabilityDots(const PlayerData& player, std::string_view role);

/// The sort key of a player for a fielding position: dots, then rating. Larger is better.
std::pair<float, float> PositionStanding(const PlayerData& player, std::string_view position);
/// The same for a place in the rotation.
std::pair<float, float> StarterStanding(const PlayerData& player);

/// The outline of a position's slot while the player is dragged: green for his own position, on to
/// red for one he cannot play. The two colours that belong to the screen's palette are passed in.
Color PositionSlotOutlineColor(const PlayerRef& player, std::string_view position, Color clubColor,
                               Color goodColor);

}  // namespace FreshLobbyRuntime
