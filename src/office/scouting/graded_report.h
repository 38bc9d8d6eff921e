#pragma once

#include <string>
#include <string_view>

#include "data/records/player_data.h"
#include "data/records/staff_data.h"
#include "office/scouting/scouting_state.h"

/// What a scout makes of a player.
namespace ScoutAIService {

/// The player's worth as a pitcher or as a batter, from 0 to 100.
float RoleRating(const PlayerData& player);
/// From 0.5 to 5, without steps.
float RatingToDots(float rating);
/// The dots as a scout sees them. His error is the same for the same accuracy and seed.
float ObservedDots(float actualDots, int accuracy, int seed);

/// The club's best other pitcher for a pitcher, or batter for a batter; null when it has none.
PlayerRef BestComparablePlayer(const PlayerData& target, const RefList<PlayerData>& ownPlayers);

std::string_view Grade(float playerDots, float compareDots);
std::string_view Recommendation(std::string_view grade);
std::string_view AccuracyLabel(int accuracy);
std::string StrengthText(const PlayerData& player);
std::string RiskText(const PlayerData& player);
std::string_view MarketText(const PlayerData& player);

/// The report, dated now and still without an id. An accuracy of 0 stands for the scout's ability.
ScoutReport BuildReport(const PlayerData& player, const RefList<PlayerData>& ownPlayers,
                        const StaffRef& scout, int accuracy);

}  // namespace ScoutAIService
