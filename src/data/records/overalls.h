#pragma once

#include "data/records/player_data.h"

/// The overalls that a new player's attributes add up to, before rounding and any limits.
struct Overalls {
    float batter = 0.0f;  ///< Batting, fielding and running, weighted by his position.
    float pitcher = 0.0f;
    float fielding = 0.0f;
    float runner = 0.0f;
};

Overalls ComputeOveralls(const PlayerData& player);

/// The one of them that his role asks for: the pitching overall of a pitcher, else the batting.
float RoleOverall(const PlayerData& player);
