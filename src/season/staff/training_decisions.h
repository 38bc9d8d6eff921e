#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/ref.h"
#include "data/records/player_data.h"
#include "data/records/staff_data.h"
#include "season/records/health_records.h"
#include "season/records/training_records.h"
#include "season/staff/training_focus.h"

/// What the staff order for one player's day.
struct TrainingDecision {
    /// A key of the focus table, or the record's own focus: valid while the record is alive and
    /// its focusStat unchanged.
    std::string_view focusStat;
    /// The entry of the table that `focusStat` finds: the fallback's for a key it lacks.
    const TrainingFocus* focus = nullptr;
    float intensity = 0.0f;  ///< 0 is rest, 1 a normal day, 1.5 the hardest.
    int restDays = 0;
    int assignedCoachId = 0;
    int assignedMedicalCoachId = 0;
    /// Why, in one of the staff's stock phrases: every player's day has one, so none is copied.
    std::string_view reason;
    /// An injured player's injury as the staff name it, which his reason follows; else empty.
    std::string injury;
    bool focusChanged = false;
    bool shouldReport = false;

    /// The whole reason, as the record keeps it.
    std::string Reason() const;
};

/// The coaches who have a say in a club's training, picked once for the whole squad's day. Any of
/// them may be missing.
struct TrainingStaff {
    StaffRef headCoach;
    StaffRef analysisCoach;
    StaffRef medicalCoach;
    std::array<StaffRef, CoachAIService::kTrainingFocuses.size()> focusCoaches;

    /// The best coach for a focus, or the head coach when no role of it is filled.
    const StaffRef& CoachFor(std::string_view focusStat) const;
    const StaffRef& CoachFor(const TrainingFocus& focus) const;
};

namespace CoachAIService {

TrainingStaff TrainingStaffOf(int teamId);

/// The club's best coach among the roles that can run a focus, or null.
StaffRef TrainingCoach(int teamId, std::string_view focusStat);

/// Whether the player should drop his focus, whose entry of the table is `current`, for his
/// `WeakestFocus`.
bool ShouldChangeFocus(const PlayerData& player, const PlayerTrainingRecord& record,
                       const TrainingFocus& current, const StaffRef& analysisCoach);

/// The risk, from 0 to 100, that training hurts the player.
float InjuryRisk(const PlayerData& player, const PlayerTrainingRecord& record, bool injured,
                 const StaffRef& medicalCoach);

inline constexpr std::string_view kWornOutRestReason = "부상 위험과 피로 누적으로 휴식 배정";
inline constexpr std::string_view kWinterRestReason = "비시즌 컨디션 회복을 위한 휴식";

/// Whether the staff's daily decision would rest a fit player for what his load has done to him.
bool IsWornOut(const PlayerData& player, const PlayerTrainingRecord& record,
               const TrainingStaff& staff);

/// How many days the medical staff rest a worn-out player whose training the manager plans: as
/// long as at a computer club when his condition is below the line under which they would have
/// lightened his load, which the manager's plan does not; else for the day.
int WornOutRestDaysUnderManager(const PlayerData& player, const PlayerTrainingRecord& record,
                                const TrainingStaff& staff);

/// Whether the staff rest a fit player for the day in the break between seasons: every one whose
/// condition is known, until the spring camp. The break gives back what a season took, and the
/// camp's weeks of training, as a season's, are what the clubs' strength is made of.
bool IsRestedBetweenSeasons(const PlayerData& player);

/// Decides a player's focus, intensity and rest for today; `currentFocus` is the entry of the
/// table that the record's focus finds, and `staff` that of his club.
TrainingDecision EvaluateTraining(const PlayerData& player, const PlayerTrainingRecord& record,
                                  const TrainingFocus& currentFocus,
                                  const Ref<PlayerInjuryRecord>& activeInjury,
                                  const TrainingStaff& staff);

}  // namespace CoachAIService
