#pragma once

#include "data/records/player_data.h"
#include "season/records/training_records.h"
#include "season/staff/training_decisions.h"

/// All that a club brings to a player's training, looked up once for the whole squad.
struct ClubTraining {
    explicit ClubTraining(int teamId);
    /// The same, for a day of which the caller knows whether it falls between seasons.
    ClubTraining(int teamId, bool betweenSeasons);

    int teamId;
    bool computerClub;  ///< Its staff decide every player's day.
    /// Its medical staff rest whom they find worn out, whoever plans his training.
    bool medicalStaffRest;
    bool betweenSeasons;  ///< Today no club has a game left before the next opening day.
    TrainingStaff staff;
    int balanceIndex;
    float intensityMultiplier;
};

namespace SeasonSimulationStore {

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
