#pragma once

#include "core/routine.h"

struct LiveGame;

/// Plays a foul by the batter at the plate and books the out or the strike. True when it is caught.
RoutineOf<bool> PlayFoulBall(LiveGame& game);
