#pragma once

#include <vector>

#include "core/date_time.h"
#include "core/ref.h"
#include "season/records/history_records.h"

namespace SeasonSimulationStore {

/// The history records of the seasons that have been played out, newest first.
RefList<SeasonHistoryRecord> SeasonHistory();

/// A season's history record. When there is none: a new stored one if `create`, else null.
Ref<SeasonHistoryRecord> SeasonHistoryForYear(int year, bool create);

/// The table as it stands, in rank order, with each club's errors.
std::vector<TeamSeasonSnapshot> BuildRegularSeasonSnapshot(int year);

/// Puts a milestone at the front of the feed, unless one with its id is there. The caller saves.
void AddMilestone(SeasonMilestoneRecord milestone);

/// The newest milestones, a date's headlines first; at least one is asked for.
RefList<SeasonMilestoneRecord> RecentSeasonMilestones(int count);

DateTime ManagerCareerStartDate();

}  // namespace SeasonSimulationStore
