#pragma once

#include "core/ref.h"
#include "season/records/draft_records.h"

namespace SeasonSimulationStore {

/// Invents the prospect with that index, from 0, in a year's pool: always the same one. His
/// projected round is left for the board to decide.
Ref<DraftProspectRecord> CreateDraftProspect(int year, int index);

}  // namespace SeasonSimulationStore
