#pragma once

#include "season/records/game_box_score.h"
#include "season/records/game_records.h"

namespace SeasonSimulationStore {

/// What the season keeps of a game played today: the score, the MVP and everybody's line.
GameResultRecord BuildGameResultRecord(const GameBoxScore& box);

}  // namespace SeasonSimulationStore
