#pragma once

#include "core/routine.h"

struct LiveGame;

/// Lets the runner who can steal go, with the runner on first behind him on a double steal. The
/// outcome is rolled first, and the run and the throw are then timed to show it.
Routine AttemptSteal(LiveGame& game, bool pitchAlreadyDelivered);
