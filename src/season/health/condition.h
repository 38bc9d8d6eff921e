#pragma once

#include <algorithm>

#include "data/records/player_data.h"

/// A player's condition as the staff judge it: at most 100, and 75 when none is recorded.
inline int EffectiveCondition(const PlayerData& player) {
    return player.condition > 0 ? std::min(player.condition, 100) : 75;
}
