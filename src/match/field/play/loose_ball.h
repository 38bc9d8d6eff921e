#pragma once

#include "core/routine.h"

struct LiveGame;
struct LivePlay;

/// Plays a ball that clears the fence until it is well out of the park.
Routine WatchBallLeavePark(LiveGame& game, LivePlay& play);

/// Plays any other ball from contact until a fielder holds it or it has bounced out of play.
Routine ChaseBall(LiveGame& game, LivePlay& play);
