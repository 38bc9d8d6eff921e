#pragma once

#include "career/draft/prospects/draft_random.h"
#include "data/records/player_data.h"

#include <string>
#include <string_view>
#include <vector>

/// A prospect's ratings, scaled by his talent `quality` (0.18 to 0.90). The order of the draws is
/// fixed: changing it changes every pool.
namespace SeasonSimulationStore {

/// Rounds, halves to even, and then clamps.
int ClampInt(float value, int low, int high);

PlayerStats CreateDraftHitterStats(std::string_view position, float quality, DraftRandom& rng);
PlayerStats CreateDraftPitcherStats(std::string_view position, float quality, DraftRandom& rng);

/// The names of a pitcher's pitches.
std::vector<std::string> DraftPitchTypes(const PlayerStats& stats, DraftRandom& rng);

/// Rates a pitcher's nine pitches, whatever his list of them says.
void ApplyDraftPitchValues(PlayerData& pitcher, DraftRandom& rng);

/// Sets the five overall ratings from the attributes.
void RecomputeDraftOveralls(PlayerData& player);

}  // namespace SeasonSimulationStore
