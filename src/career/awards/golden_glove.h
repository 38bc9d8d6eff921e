#pragma once

#include "core/date_time.h"
#include "core/ref.h"
#include "season/records/award_records.h"

namespace SeasonSimulationStore {

/// Chooses the year's nominees and winners from the running season's lines, once. The caller
/// saves.
void PrepareGoldenGloveAwards(int year, DateTime seasonEndDate);

/// The year's Golden Gloves, or null.
Ref<GoldenGloveSeasonRecord> GoldenGloveSeason(int year);

/// Every year's Golden Gloves, newest first.
RefList<GoldenGloveSeasonRecord> GoldenGloveHistory();

}  // namespace SeasonSimulationStore
