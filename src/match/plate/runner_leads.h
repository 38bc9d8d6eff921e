#pragma once

#include "core/routine.h"

struct LiveGame;

enum class Lead { OnBag, Primary, Secondary };

/// Walks the runners on base to a lead, or back to the bag.
Routine AnimateOccupiedRunnerLeads(LiveGame& game, Lead lead, float seconds);

/// Flies the pitch to the catcher while the runners take their secondary leads or, on a
/// hit-and-run, one of them sets off.
Routine MovePitchWithSecondaryLead(LiveGame& game, int velocityKmh, bool hitAndRun);
