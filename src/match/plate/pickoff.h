#pragma once

#include "core/routine.h"

struct LiveGame;

/// Lets the pitcher throw over to the lead runner's base if he sees a chance or has been told to.
/// True when he threw.
RoutineOf<bool> TryPickoffPlay(LiveGame& game, bool forcedByManager);
