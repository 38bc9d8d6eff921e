#pragma once

#include <string>
#include <string_view>

#include "data/records/player_data.h"
#include "data/records/staff_data.h"

/// Where a player is scouted. Each scope is also part of the role of the scouts who cover it.
namespace scout_scope {
inline constexpr char kOverseas[] = "해외";
inline constexpr char kAmateur[] = "아마";
inline constexpr char kDomestic[] = "국내";
}  // namespace scout_scope

struct ScoutAssignment {
    StaffRef scout;  ///< Null at a club without scouts.
    int dueDay = 0;
    int durationDays = 0;
    int accuracy = 0;
    std::string scope;
};

/// Who takes a scouting job, how long he needs and how good his eye is.
namespace ScoutAIService {

inline constexpr int kLowestAccuracy = 45;
inline constexpr int kHighestAccuracy = 95;

bool IsScout(const StaffData& staff);
int ScoutAbility(const StaffRef& staff);
std::string ScoutName(const StaffRef& scout);
std::string_view ScoutScope(const PlayerData& player);
/// 3 for a specialist in the scope, 1 for any other scout.
int ScopeFit(const StaffData& staff, std::string_view scope);
StaffRef BestScoutForPlayer(int teamId, const PlayerData& player);

/// Draws the job's accuracy: the only chance in scouting.
ScoutAssignment AssignScout(int teamId, const PlayerData& player, int currentDay);

}  // namespace ScoutAIService
