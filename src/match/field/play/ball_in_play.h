#pragma once

#include "core/routine.h"
#include "match/field/ball/batted_ball.h"

struct LiveGame;

/// Plays the ball that the batter at the plate has hit fair, until the result is booked and the
/// field is ready for the next batter.
Routine ResolveLiveContact(LiveGame& game, BattedBallState ball);
