#pragma once

#include <span>

#include "core/ref.h"
#include "data/records/player_data.h"
#include "season/records/health_records.h"

namespace SeasonSimulationStore {

/// A player's risk of injury from 0 to 100; 100 while he is injured.
float MedicalRiskScoreForStore(const PlayerData& player);
/// The same for a player known to have no injury, without looking for one, with his
/// `TrainingFatiguePercent` already known.
float MedicalRiskScoreWhileFit(const PlayerData& player, float trainingFatigue);

/// A club's counts for the day's snapshot.
struct MedicalSnapshotCounts {
    int teamId = 0;
    int injured = 0;
    int highRisk = 0;
};

/// A club's squad as its medical staff count it for the day's snapshot, one player at a time, from
/// what the caller has already looked up of him.
class MedicalCount {
public:
    void AddInjured(const PlayerRef& player);
    void AddFit(const PlayerData& player, float trainingFatigue);

    /// Records the club's snapshot for today, and where it has a squad, the staff's reports on
    /// its injured. Saves.
    void Record(int teamId) const;
    /// Files only the reports, and gives the counts for `RecordMedicalSnapshots`.
    MedicalSnapshotCounts Report(int teamId) const;

private:
    bool hasSquad_ = false;
    RefList<PlayerData> injured_;  ///< In squad order.
    int highRisk_ = 0;
};

/// Sets a club's counts for today, and saves.
void RecordMedicalSnapshot(int teamId, int injuredCount, int highRiskCount);
/// Sets several clubs' counts for today, as recording them one after another would.
void RecordMedicalSnapshots(std::span<const MedicalSnapshotCounts> clubs);

/// Where the staff decide on returns, reports on the two of the club's injured who are due back
/// soonest, and trims the reports; `injured` are those of its squad who are, in squad order.
void AddMedicalDutyReports(int teamId, const RefList<PlayerData>& injured);

/// A club's newest snapshots, oldest first; at least one is asked for.
RefList<MedicalSnapshot> RecentMedicalSnapshots(int teamId, int count);

/// A club's newest reports, a day's riskiest first; at least one is asked for.
RefList<MedicalReportRecord> RecentMedicalReports(int teamId, int count);

}  // namespace SeasonSimulationStore
