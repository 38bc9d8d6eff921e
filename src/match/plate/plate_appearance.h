#pragma once

#include "core/routine.h"
#include "data/records/player_data.h"

struct LiveGame;

enum class PlateAppearanceEnd {
    Completed,
    CutShort,  ///< A runner made the third out or scored the winning run.
    Skipped,   ///< The user asked for the result, and play has stopped before a pitch.
};

/// Plays one batter, pitch by pitch. The caller ends the last play with `EndLivePlay`.
RoutineOf<PlateAppearanceEnd> PlayPlateAppearance(LiveGame& game, PlayerRef batter);
