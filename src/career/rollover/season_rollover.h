#pragma once

#include "core/date_time.h"

namespace SeasonSimulationStore {

/// Closes a season, once: awards, the board's review, retirements, expired contracts, aging, the
/// other leagues' turnover, and last the reset of the competition.
void ProcessSeasonEndLifecycle(int year, DateTime seasonEndDate);

/// On New Year's Day, files away a season that has ended without having been closed.
void ResetSeasonAtCalendarYearBoundary(int completedYear);

}  // namespace SeasonSimulationStore
