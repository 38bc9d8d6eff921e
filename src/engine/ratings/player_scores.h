#pragma once

#include <initializer_list>

#include "core/ref.h"
#include "data/records/player_data.h"

/// The unweighted mean of some of a player's attributes. Inline, so that a fixed list of them
/// becomes a plain sum.
inline float MeanRating(const PlayerData& player, std::initializer_list<StatField> fields) {
    int sum = 0;
    for (const StatField field : fields) sum += player.stats.*field;
    return static_cast<float>(sum) / static_cast<float>(fields.size());
}

// The one-number strengths that the simulated game works with.
namespace SeasonSimulationStore {

float HitterScore(const PlayerData& player);
float PitcherScore(const PlayerData& player);
/// His defence at the position written in his own record.
float PositionDefenseScore(const PlayerData& player);
/// The mean over everybody but the designated hitter; 55 without fielders.
float TeamDefenseScore(const RefList<PlayerData>& lineup);
/// The defence of the first player listed as the catcher; 55 without one.
float CatcherDefenseScore(const RefList<PlayerData>& lineup);

}  // namespace SeasonSimulationStore
