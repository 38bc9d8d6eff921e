#pragma once

#include "core/ref.h"
#include "data/records/player_data.h"
#include "season/records/health_records.h"

namespace SeasonSimulationStore {

/// A player's risk of injury from 0 to 100; 100 while he is injured.
float MedicalRiskScoreForStore(const PlayerData& player);
/// The same for a player known to have no injury, without looking for one.
float MedicalRiskScoreWhileFit(const PlayerData& player);

/// Sets a club's counts for today, and saves.
void RecordMedicalSnapshot(int teamId, int injuredCount, int highRiskCount);

/// Where the staff decide on returns, reports on the two of the club's injured who are due back
/// soonest, and trims the reports; `injured` are those of its squad who are, in squad order.
void AddMedicalDutyReports(int teamId, const RefList<PlayerData>& injured);

/// A club's newest snapshots, oldest first; at least one is asked for.
RefList<MedicalSnapshot> RecentMedicalSnapshots(int teamId, int count);

/// A club's newest reports, a day's riskiest first; at least one is asked for.
RefList<MedicalReportRecord> RecentMedicalReports(int teamId, int count);

}  // namespace SeasonSimulationStore
