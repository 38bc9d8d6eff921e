#pragma once

#include "core/routine.h"
#include "match/live/scoring.h"

struct LiveGame;

/// With runners on, rolls for a wild pitch, passed ball or balk, which moves them all up one base.
/// True when there was one.
RoutineOf<bool> TryBatteryEvent(LiveGame& game);

/// Sends the batter to first, with the runners whom he forces on, and books why.
Routine AwardFirstBase(LiveGame& game, PlateLabel reason);
