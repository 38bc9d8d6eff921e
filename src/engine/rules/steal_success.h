#pragma once

#include "data/records/player_data.h"

namespace StealSuccessModel {

/// The base a runner leaves is counted from 0.
inline constexpr int kThirdStealFromBase = 1;
inline constexpr int kHomeStealFromBase = 2;

/// The chance that the runner is safe.
float SuccessChance(const PlayerRef& runner, const PlayerRef& pitcher, float catcherDefense,
                    int fromBase);

}  // namespace StealSuccessModel
