#pragma once

#include "core/ref.h"
#include "data/records/player_data.h"
#include "season/records/health_records.h"
#include "season/records/season_records.h"

namespace SeasonSimulationStore {

/// Whether a health of 0 is one that was never set rather than a spent arm: no game has worn it
/// and he has no more games counted than that. Only careers saved before the wear was kept have
/// such a health.
bool IsPitcherHealthUnset(const PlayerSeasonRecord& season, int gamesCounted);

/// A pitcher's recent appearances, or null when he has had none this season.
Ref<PitcherUsageRecord> FindPitcherUsage(int playerId);

/// Outs of his appearances in the last `days` days, of which today is the first.
int PitcherRecentOuts(int playerId, int days);

/// Days in a row that he has pitched, counted only when the last of them was yesterday.
int PitcherConsecutiveDays(int playerId);

/// Freshness of the arm from 0 to 1; always 1 for a position player.
float PitcherHealthPercent(const PlayerData& player);

/// How much his recent work speaks against choosing him in relief.
float PitcherWorkloadPenalty(const PlayerData& pitcher);

bool PitcherAvailableForRelief(const PlayerData& pitcher);

/// Form from 18 to 94, by his season and his last three appearances; 0 for a position player.
float PitcherRecentFormScore(const PlayerData& pitcher);

/// Gives every tired arm one day's rest.
void RecoverPitchers();

}  // namespace SeasonSimulationStore
