#pragma once

#include "core/routine.h"
#include "match/field/defense/throw_choice.h"

struct LiveGame;

/// Plays one throw, with the force or tag at the end of it. Afterwards the play's holder is whoever
/// has the ball, or nobody.
Routine ExecuteThrow(LiveGame& game, LivePlay& play, DefensiveThrow plan);

/// Plays the throws after a fielded ball: three at most, and none after one that retires nobody by
/// design.
Routine PlayThrows(LiveGame& game, LivePlay& play);
