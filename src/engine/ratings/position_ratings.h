#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/color.h"
#include "data/records/player_data.h"
#include "data/records/positions.h"

// How good a player is in a position or pitching role: as a rating up to 100, and as the half to
// five dots that screens show, which are fewer away from his own position.
namespace FreshLobbyRuntime {

/// Any pitcher, where a list of positions does not tell the roles apart.
inline constexpr char kAnyPitcherPosition[] = "P";

/// What a player has at a position that is neither his own nor one of his alternatives.
inline constexpr float kFewestPositionDots = 0.5f;

/// One of the three pitching roles, or "P".
bool IsPitcherPosition(std::string_view position);

/// His rating at a fielding position; his overall for the designated hitter or an unknown key.
float PositionAbility(const PlayerData& player, std::string_view position);
using AbilityRule = float (*)(const PlayerData&);
/// `PositionAbility` at one position, for weighing many players there.
AbilityRule PositionAbilityRule(std::string_view position);
/// His rating in a pitching role; an unknown role counts as starting.
float PitcherRoleAbility(const PlayerData& player, std::string_view role);
/// His rating in his own pitching role.
float PitcherAbility(const PlayerData& player);
/// His rating in his own position or role.
float PositionPerformanceRating(const PlayerData& player);

float RatingToDots(float rating);

/// The steps of a position that a player does not list as his own or as an alternative.
inline constexpr int kUnlistedPosition = -1;
/// How far down his list a position is: 0 for his own, 1 for his first alternative and so on.
int PositionSteps(const PlayerData& player, std::string_view position);
/// `PositionSteps` at each place of the lineup, in its order; every batter may be the designated
/// hitter, as if it were his own position.
using LineupSteps = std::array<int, Positions::kLineup.size()>;
inline constexpr int kDesignatedHitterSlot = Positions::kLineup.size() - 1;
LineupSteps StepsToLineupPositions(const PlayerData& player);
/// Takes a dot for each step down his list of alternatives, and nearly all for an unlisted
/// position.
float DotsAtSteps(float baseDots, int steps);
float ApplyPositionPenalty(const PlayerData& player, std::string_view position, float baseDots);
float PositionSuitabilityDots(const PlayerData& player, std::string_view position);
float PitcherSuitabilityDots(const PlayerData& player, std::string_view role);

/// The sort key of a player for a fielding position: dots, then rating. Larger is better.
std::pair<float, float> PositionStanding(const PlayerData& player, std::string_view position);
/// The same from his rating there and the position's steps down his list.
std::pair<float, float> StandingAtSteps(float ability, int steps);
/// The same for a place in the rotation.
std::pair<float, float> StarterStanding(const PlayerData& player);

/// The outline of a position's slot while the player is dragged: green for his own position, on to
/// red for one he cannot play. The two colours that belong to the screen's palette are passed in.
Color PositionSlotOutlineColor(const PlayerRef& player, std::string_view position, Color clubColor,
                               Color goodColor);

}  // namespace FreshLobbyRuntime
