#pragma once

#include "core/routine.h"

struct LiveGame;

/// Plays one half-inning. When a skip is asked for it stops before the next pitch instead, leaving
/// the outs and runners as they are, and returns false.
RoutineOf<bool> PlayHalfInning(LiveGame& game, int inning, bool top);
