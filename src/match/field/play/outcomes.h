#pragma once

#include "core/routine.h"

struct LiveGame;
struct LivePlay;

/// Plays out and books a ball that has been fielded or has left the park, and resets the field.
Routine PlayOutcome(LiveGame& game, LivePlay& play);
