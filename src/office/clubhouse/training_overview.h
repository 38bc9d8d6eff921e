#pragma once

#include <vector>

#include "data/records/player_data.h"

/// How one player's training is going. All three figures run from 0 to 100.
struct Trainee {
    PlayerRef player;
    float progress = 0.0f;
    float fatigue = 0.0f;
    float growthScore = 0.0f;
};

/// The first team as the training office sums it up.
struct TrainingOverview {
    std::vector<Trainee> notableGrowth;  ///< The three who are nearest to a gain.
    int improving = 0;
    int tired = 0;
    int hitters = 0;
    int pitchers = 0;
};

namespace FreshLobbyRuntime {

/// How much a player stands to gain from training, by his age, headroom, character and condition.
float TrainingGrowthScore(const PlayerData& player);

TrainingOverview ReviewTraining();

/// The user's first team, best first.
RefList<PlayerData> IndividualTrainingPlayers();

}  // namespace FreshLobbyRuntime
