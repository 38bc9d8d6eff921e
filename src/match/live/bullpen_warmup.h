#pragma once

#include "data/records/player_data.h"
#include "match/live/match_display.h"

#include <unordered_map>
#include <vector>

/// The user's relievers getting warm, two at a time.
class BullpenWarmup {
public:
    /// From 0 for a pitcher who has not thrown to 1 for one who is ready.
    float BullpenReadiness(const PlayerRef& pitcher) const;

    /// A third pitcher takes the place of the first, who stays as warm as he has got.
    void StartBullpenWarmup(const PlayerRef& pitcher);

    /// Once for every pitch of the game.
    void AdvanceBullpenWarmup();

    /// For a pitcher who enters the game.
    void Remove(const PlayerRef& pitcher);

    const RefList<PlayerData>& WarmingPitchers() const { return warming_; }

    std::vector<RelieverReadiness> WithReadiness(const RefList<PlayerData>& pitchers) const;

private:
    RefList<PlayerData> warming_;
    std::unordered_map<int, float> readiness_;
};
