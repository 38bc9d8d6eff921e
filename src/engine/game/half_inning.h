#pragma once

#include "data/records/player_data.h"
#include "engine/game/game_state.h"
#include "engine/outcome/outcome_records.h"

namespace SeasonSimulationStore {

/// Plays from the half's outs and runners until the third out or a walk-off.
void SimulateHalfInning(HalfInning& half);
/// Enters a plate appearance in the box and moves the runners and outs by it.
void ApplyPlateResult(HalfInning& half, const PlayerRef& batter,
                      const UnifiedPlateAppearanceResult& plate);

}  // namespace SeasonSimulationStore
