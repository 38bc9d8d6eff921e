#pragma once

#include "data/records/player_data.h"
#include "season/records/season_records.h"

/// What a season is worth to the awards' voters.
namespace SeasonSimulationStore {

/// Earned runs to nine innings, with anything under an inning counted as one.
float AwardEarnedRunAverage(const PlayerSeasonRecord& record);

/// From 0 to 100, by the measure of the player's main position.
float GoldenGloveSelectionScore(const PlayerData& player, const PlayerSeasonRecord& record);

/// The score for most valuable player and rookie of the year, to one decimal.
float AwardSelectionScore(const PlayerData& player, const PlayerSeasonRecord& record);

}  // namespace SeasonSimulationStore
