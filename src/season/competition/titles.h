#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"

namespace SeasonSimulationStore {

/// Freezes the table and names the champion, once a year, when every club has played its games.
void TryRecordRegularSeasonChampionship(int year, DateTime completedDate);

/// The same for the current season and today.
void EnsureCurrentSeasonMilestones();

/// The clubs in seed order: by the frozen table once there is one, else by the running one.
std::vector<int> RegularSeasonSeedTeamIds(int year);

/// Writes the milestones of a won series and, for the final, the title.
void RecordPostseasonSeriesMilestone(std::string_view seriesKey, int winnerTeamId);

/// The series' Korean name.
std::string SeriesDisplayName(std::string_view seriesKey);

}  // namespace SeasonSimulationStore
