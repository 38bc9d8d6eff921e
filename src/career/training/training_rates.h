#pragma once

#include "core/date_time.h"
#include "data/records/player_data.h"
#include "season/records/training_records.h"
#include "season/staff/training_decisions.h"

/// All that a club brings to a player's training, looked up once for the whole squad.
struct ClubTraining {
    explicit ClubTraining(int teamId);
    /// The same, for a day of which the caller knows whether it is a day of the break's rest.
    ClubTraining(int teamId, bool breakRest);

    int teamId;
    bool computerClub;  ///< Its staff decide every player's day.
    /// Its medical staff rest whom they find worn out, whoever plans his training.
    bool medicalStaffRest;
    /// Today falls in the break between seasons, before the spring camp: a day of rest.
    bool breakRest;
    TrainingStaff staff;
    int balanceIndex;
    float intensityMultiplier;
};

namespace SeasonSimulationStore {

/// Whether the date is a day of rest in the break between seasons: before the spring camp.
bool IsBreakRestDay(DateTime date);

/// A day's progress toward the next point, which takes 100: from 0.15 to 8.5.
float DailyTrainingProgress(const PlayerData& player, const PlayerTrainingRecord& record,
                            const ClubTraining& club);
/// The same, for a day on which the coach of his focus is already known.
float DailyTrainingProgress(const PlayerData& player, const PlayerTrainingRecord& record,
                            const ClubTraining& club, const StaffRef& focusCoach);

/// A day's fatigue under the coach of his focus: from 0.2 to 6.2.
float DailyTrainingFatigue(const PlayerData& player, const PlayerTrainingRecord& record,
                           const ClubTraining& club, const StaffRef& focusCoach);

}  // namespace SeasonSimulationStore
