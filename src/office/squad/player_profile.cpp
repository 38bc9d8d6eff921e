/*
 * Judges a player for his own page: which roles suit him, how well, which attributes matter there
 * and where training is taking them. PositionPreference ranks a role among his positions, and
 * RosterRoleSuitabilityDots turns that rank into a deduction from his dots. The training trend is
 * separate and reads the season's training record. Nothing here changes the player or the record.
 */
#include "office/squad/player_profile.h"

#include <algorithm>
#include <array>

#include "career/training/training_status.h"
#include "core/lists.h"
#include "engine/ratings/position_ratings.h"
#include "season/clock.h"
#include "season/staff/training_state.h"

namespace FreshLobbyRuntime {
namespace {

constexpr float kFewestDots = 0.5f;
constexpr int kAlternativesShown = 2;
constexpr float kExhaustedFatigue = 88.0f;
constexpr float kTiredFatigue = 74.0f;
constexpr float kFastDailyProgress = 5.0f;

struct RoleStats {
    std::string_view role;
    // A row with fewer than six attributes is filled up with null member pointers, so a stat that
    // is looked up must be a real attribute.
    std::array<StatField, 6> stats;
};

using S = PlayerStats;
constexpr RoleStats kDetailFocusStatMap[] = {
    {"C", {&S::catching, &S::throwing, &S::arm, &S::judgement, &S::defense, &S::gameManagement}},
    {"1B", {&S::catching, &S::defense, &S::reflexes}},
    {"2B", {&S::defense, &S::reflexes, &S::judgement, &S::agility, &S::throwing}},
    {"SS", {&S::defense, &S::reflexes, &S::judgement, &S::agility, &S::throwing}},
    {"3B", {&S::defense, &S::reflexes, &S::throwing, &S::arm}},
    {"LF", {&S::speed, &S::defense, &S::arm, &S::judgement, &S::agility}},
    {"CF", {&S::speed, &S::defense, &S::arm, &S::judgement, &S::agility}},
    {"RF", {&S::speed, &S::defense, &S::arm, &S::throwing, &S::agility}},
    {"P", {&S::control, &S::stuff, &S::breaking, &S::stamina, &S::gameManagement}},
    {"SP", {&S::control, &S::stuff, &S::breaking, &S::stamina, &S::gameManagement}},
    {"RP", {&S::stuff, &S::control, &S::breaking, &S::pressure, &S::focus}},
    {"CP", {&S::stuff, &S::control, &S::breaking, &S::pressure, &S::focus}},
};

// Pitching roles pass as well; only an empty position and the designated hitter fail.
bool IsFieldingRole(std::string_view position) {
    return !position.empty() && position != Positions::kDesignatedHitter;
}

}  // namespace

int PositionPreference(const PlayerData& player, std::string_view position) {
    if (position == player.position || (position == kAnyPitcherPosition && player.IsPitcher()))
        return 0;
    const int index = IndexOf(player.alt_positions, position);
    // The index is shifted by one because 0 means his own position: the first alternative gives 1,
    // the second 2.
    return index < 0 ? -1 : index + 1;
}

std::vector<std::string> SuitabilityRoles(const PlayerData& player) {
    std::vector<std::string> roles;
    if (IsFieldingRole(player.position)) roles.push_back(player.position);
    // The limit counts from what is already listed. A shortstop may reach three roles, himself
    // included, while a designated hitter starts from none and may reach two.
    const int most = Count(roles) + kAlternativesShown;
    for (const std::string& position : player.alt_positions) {
        if (IsFieldingRole(position) && Count(roles) < most) AddUnique(roles, position);
    }
    if (roles.empty()) roles.push_back(kNoRole);
    return roles;
}

float RosterRoleSuitabilityDots(const PlayerData& player, std::string_view role) {
    const int preference = PositionPreference(player, role);
    if (preference < 0) return kFewestDots;
    const float dots = IsPitcherPosition(role) ? PitcherSuitabilityDots(player, role)
                                               : PositionSuitabilityDots(player, role);
    // The first alternative costs one dot and any later one two, never going below the minimum.
    // With 4 dots, the first gives 3 and the third 2; with 1 dot, the second gives 0.5.
    return preference == 0 ? dots : std::max(kFewestDots, dots - std::min(preference, 2));
}

bool IsDetailFocusStat(std::string_view role, StatField stat) {
    // A role without a row in the table has no focus attributes, so the answer is false.
    return Any(kDetailFocusStatMap,
               [=](const RoleStats& row) { return row.role == role && Contains(row.stats, stat); });
}

TrainingStatTrend TrainingTrendForStat(const PlayerData& player, StatField stat) {
    using enum TrainingStatTrend;
    const Ref<PlayerTrainingRecord> record = SeasonSimulationStore::GetTrainingRecord(player.id);
    if (!record) return None;
    // A change made today outranks any forecast. On later days the same record falls through to
    // the focus attribute below.
    if (record->lastChangeDateKey == SeasonSimulationStore::CurrentDate().Key()) {
        // The decline is tested first, so it wins if both fields name the same attribute.
        if (FindStatField(record->lastDeclinedStat) == stat) return DownFast;
        if (FindStatField(record->lastImprovedStat) == stat) return UpFast;
    }
    // From here on the trend is a forecast, and only the attribute in focus has one.
    if (FindStatField(record->focusStat) != stat) return None;
    // Fatigue is tested before progress, from the higher limit down: 90 gives DownFast, 80 gives
    // DownSlow, and only below 74 does the daily estimate count.
    if (record->fatigue >= kExhaustedFatigue) return DownFast;
    if (record->fatigue >= kTiredFatigue) return DownSlow;
    const float progress = SeasonSimulationStore::TrainingDailyProgressEstimate(player);
    if (progress >= kFastDailyProgress) return UpFast;
    return progress > 0.0f ? UpSlow : None;
}

}  // namespace FreshLobbyRuntime
