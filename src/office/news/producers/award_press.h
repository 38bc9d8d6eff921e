#pragma once

#include "season/records/history_records.h"

namespace FreshLobbyRuntime {

/// The outlet of the league's own announcements.
inline constexpr char kLeagueOffice[] = "리그 공식";

/// The papers on a title. Nothing for any other milestone.
void QueueChampionshipPressCoverage(const SeasonMilestoneRecord& milestone);

/// The nominees and the ceremony, each from its day on.
void QueueGoldenGloveNews();

/// The most valuable player and the rookie of the year, each from its day on.
void QueueRegularSeasonAwardNews();

}  // namespace FreshLobbyRuntime
