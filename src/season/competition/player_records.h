#pragma once

#include <string>

#include "core/ref.h"
#include "data/records/player_data.h"
#include "season/records/season_records.h"

namespace SeasonSimulationStore {

/// A player's season record, made when missing.
Ref<PlayerSeasonRecord> GetPlayerRecord(int playerId);

/// A player's season record, or null when he has none.
Ref<PlayerSeasonRecord> FindPlayerRecord(int playerId);

/// Every player's season record.
RefList<PlayerSeasonRecord> PlayerRecords();

/// Adds every count of `source` to `target`; the id and the arm's health stay.
void AddPlayerSeasonRecord(PlayerSeasonRecord& target, const PlayerSeasonRecord& source);

/// ".333", cut off and never rounded up.
std::string AverageText(int hits, int atBats);
/// "3.86".
std::string EraText(int earnedRuns, int outs);
/// "6.2" for twenty outs.
std::string InningsText(int outs);
/// "1.25".
std::string WhipText(int walksAndHits, int outs);

// The same four for a player's current season.
std::string AverageText(const PlayerData& player);
std::string EraText(const PlayerData& player);
std::string InningsText(const PlayerData& player);
std::string WhipText(const PlayerData& player);

}  // namespace SeasonSimulationStore
