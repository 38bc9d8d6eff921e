#pragma once

#include "core/ref.h"
#include "data/records/player_data.h"
#include "season/records/training_records.h"
#include "season/staff/training_decisions.h"

/// Why a training report is written.
enum class TrainingReportKind { Check, Improvement, Requested };

namespace SeasonSimulationStore {

/// Files today's report on a player; `staff` is that of his club. The caller saves.
void AddTrainingReportComplete(const PlayerData& player, PlayerTrainingRecord& record,
                               const TrainingStaff& staff, TrainingReportKind kind);

/// Files a report at the manager's request and saves. Nothing for a player outside the league.
void RequestTrainingReport(int playerId);

/// The club's newest reports; at least one is asked for.
RefList<TrainingReportRecord> RecentTrainingReports(int teamId, int count);

/// Puts the newest date first and drops what the feed has no room for.
void TrimTrainingReports();

}  // namespace SeasonSimulationStore
