#pragma once

#include <string_view>

#include "core/ref.h"
#include "data/records/player_data.h"
#include "season/records/training_records.h"

namespace SeasonSimulationStore {

/// The key of the weakest attribute of his kind that is worth his training. Unlike the coaches'
/// recommendation, equals go by the order of the focus table.
std::string_view PickTrainingFocus(const PlayerData& player);

/// A player's training record, made on first use; null for an id of 0 or less.
Ref<PlayerTrainingRecord> GetTrainingRecord(int playerId);

/// How tired training has made him, from 0 to 100.
float TrainingFatiguePercent(const PlayerData& player);
/// The same from his record, when it is at hand; null for none.
float TrainingFatiguePercent(const PlayerTrainingRecord* record);

}  // namespace SeasonSimulationStore
