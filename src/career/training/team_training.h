#pragma once

#include "core/ref.h"
#include "season/records/training_records.h"

#include <string>
#include <string_view>

/// A club's two training settings, each on five steps from 0 to 4.
namespace SeasonSimulationStore {

/// The club's setting, made on first use; null for an id of 0 or less.
Ref<TeamTrainingSetting> GetTeamTrainingSetting(int teamId);

/// From 0 (defence first) to 4 (offence first).
int TeamTrainingBalanceIndex(int teamId);
void SetTeamTrainingBalanceIndex(int teamId, int index);
std::string TeamTrainingBalanceText(int teamId);

/// From 0 (very low) to 4 (very high).
int TeamTrainingIntensityIndex(int teamId);
void SetTeamTrainingIntensityIndex(int teamId, int index);
std::string TeamTrainingIntensityText(int teamId);

/// What the club's intensity does to progress and fatigue.
float TeamTrainingIntensityMultiplier(int teamId);

/// What a balance step does to progress on one attribute.
float TrainingBalanceMultiplier(int balanceIndex, std::string_view statKey);

}  // namespace SeasonSimulationStore
