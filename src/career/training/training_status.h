#pragma once

#include "data/records/player_data.h"

#include <string>

/// A player's training as the training office shows and steers it. Asking about a player makes
/// his record if he has none.
namespace SeasonSimulationStore {

/// How far he is toward the next point, from 0 to 100.
float TrainingProgressPercent(const PlayerData& player);

/// The progress that a day of training would bring him as things stand.
float TrainingDailyProgressEstimate(const PlayerData& player);

std::string TrainingFocusLabel(const PlayerData& player);

/// From "휴식" to "고강도".
std::string TrainingIntensityLabel(float intensity);

/// "컨택 집중 · 강도 보통".
std::string TrainingSummaryShortText(const PlayerData& player);

/// "컨택 42% / 강도 보통 / 피로 17%".
std::string TrainingStatusText(const PlayerData& player);

/// The reason for the latest decision on his training.
std::string TrainingAiDecisionText(const PlayerData& player);

int TrainingRestDaysRemaining(const PlayerData& player);

/// Rests a player for one to seven days, and saves.
void AssignTrainingRest(int playerId, int days);

}  // namespace SeasonSimulationStore
