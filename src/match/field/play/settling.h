#pragma once

#include "core/routine.h"

struct LiveGame;

/// Lets the runners go on for up to `limitSeconds`, and then, unless the side is out, runs each of
/// them to a base of his own.
Routine SettleRunners(LiveGame& game, float limitSeconds);

/// Readies the field for the next batter after an out in the air or a dead ball.
Routine ResetAfterDeadBall(LiveGame& game);

/// The same after a ball that stayed in play.
Routine ResetAfterLivePlay(LiveGame& game);
