#pragma once

#include "core/json_reader.h"
#include "save/envelope.h"

namespace GameSaveService {

/// Readers that bring every number of a save into the range that the game can compute with as
/// they read it, before anything counts with it: ratings into 0 to 100, years into the calendar's,
/// and every other count and sum far enough from the limits of `int` that adding up a league of
/// them cannot overflow. A number that the game itself wrote is always in range already, and stays
/// as it is.
Json::RecordReader RangedReader(SaveEnvelope& envelope);
Json::RecordReader RangedReader(SeasonState& season);

}  // namespace GameSaveService
