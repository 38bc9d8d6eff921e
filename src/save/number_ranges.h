#pragma once

#include "save/envelope.h"

namespace GameSaveService {

/// Brings every number of a save just read into the range that the game can compute with, before
/// anything does: ratings into 0 to 100, years into the calendar's, and every other count and sum
/// far enough from the limits of `int` that adding up a league of them cannot overflow. A number
/// that the game itself wrote is always in range already, and stays as it is.
void BringNumbersIntoRange(LoadedEnvelope& loaded);

}  // namespace GameSaveService
