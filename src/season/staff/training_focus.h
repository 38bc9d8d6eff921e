#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/records/player_data.h"
#include "data/records/staff_roles.h"

/// An attribute that a player can train.
struct TrainingFocus {
    std::string_view key;
    std::string_view label;
    StatField stat;
    bool forPitchers;
    /// The roles that can run it, the one that is named for it first; unused places are empty.
    std::array<std::string_view, 3> coachRoles;
};

namespace CoachAIService {

inline constexpr std::array<TrainingFocus, 13> kTrainingFocuses = {{
    {"contact", "컨택", &PlayerStats::contact, false, {StaffRoles::kBattingCoach}},
    {"power", "장타력", &PlayerStats::power, false, {StaffRoles::kBattingCoach}},
    {"eye", "선구안", &PlayerStats::eye, false, {StaffRoles::kBattingCoach}},
    {"defense",
     "수비",
     &PlayerStats::defense,
     false,
     {StaffRoles::kFieldingCoach, StaffRoles::kBatteryCoach}},
    {"throwing",
     "송구",
     &PlayerStats::throwing,
     false,
     {StaffRoles::kFieldingCoach, StaffRoles::kBatteryCoach}},
    {"speed",
     "주루",
     &PlayerStats::speed,
     false,
     {StaffRoles::kBaseCoach, StaffRoles::kStrengthCoach}},
    {"agility",
     "민첩성",
     &PlayerStats::agility,
     false,
     {StaffRoles::kBaseCoach, StaffRoles::kStrengthCoach}},
    {"control",
     "제구",
     &PlayerStats::control,
     true,
     {StaffRoles::kPitchingCoach, StaffRoles::kBullpenCoach, StaffRoles::kBatteryCoach}},
    {"stuff",
     "구위",
     &PlayerStats::stuff,
     true,
     {StaffRoles::kPitchingCoach, StaffRoles::kBullpenCoach, StaffRoles::kBatteryCoach}},
    {"breaking",
     "변화구",
     &PlayerStats::breaking,
     true,
     {StaffRoles::kPitchingCoach, StaffRoles::kBullpenCoach, StaffRoles::kBatteryCoach}},
    {"stamina",
     "체력",
     &PlayerStats::stamina,
     true,
     {StaffRoles::kStrengthCoach, StaffRoles::kPitchingCoach, StaffRoles::kConditioningCoach}},
    {"focus", "집중력", &PlayerStats::focus, true, {StaffRoles::kHeadCoach}},
    {"gameManagement",
     "경기 운영",
     &PlayerStats::gameManagement,
     true,
     {StaffRoles::kPitchingCoach, StaffRoles::kBullpenCoach, StaffRoles::kBatteryCoach}},
}};

/// What is trained when nothing better is known.
inline constexpr std::string_view kFallbackFocus = "focus";

/// The focus with that key, or else the fallback.
const TrainingFocus& TrainingFocusFor(std::string_view key);

/// Whether the player's coaches would have him train it: a reliever pitches an inning or two, and
/// is never made to train for length; a designated hitter or a first baseman trains only what the
/// batting coach runs; a catcher, shortstop, second baseman or centre fielder never trains power.
bool IsWorthTraining(const PlayerData& player, const TrainingFocus& focus);

/// The weakest of the focuses worth the player's training, the first in the table's order of those
/// equally weak.
const TrainingFocus& WeakestFocusInTableOrder(const PlayerData& player);

/// The focus's Korean name; "기본기" for an unknown key.
std::string TrainingLabel(std::string_view key);

/// The role that is named as running the focus.
std::string TrainingCoachRole(std::string_view key);

/// The player's value in the attribute that the key names.
int TrainingStat(const PlayerData& player, std::string_view key);

/// The weakest attribute of his kind that is worth his training; of equals, the first in the
/// alphabet.
const TrainingFocus& WeakestFocus(const PlayerData& player);

/// The key of `WeakestFocus`.
std::string_view PickTrainingFocus(const PlayerData& player);

}  // namespace CoachAIService
