#pragma once

#include "core/date_time.h"

namespace SeasonSimulationStore {

/// Publishes the year's prospects with their news, once. The caller saves.
void GenerateDraftPool(int year, DateTime poolDate);

}  // namespace SeasonSimulationStore
