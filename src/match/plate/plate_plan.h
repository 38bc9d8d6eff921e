#pragma once

#include "engine/outcome/outcome_records.h"

// The engine plans a plate appearance before its first pitch. These rules bend each pitch so that
// the planned result comes about, as nearly as may be on the planned pitch.

/// A pitch's place in the plate appearance: its number, from 1, and the count before it.
struct PitchInCount {
    int number = 1;
    int balls = 0;
    int strikes = 0;
};

/// Whether the pitch is to bring the result. A full count leaves room for no other.
bool IsLivePlatePlanFinal(const UnifiedPlateAppearanceResult& plan, PitchInCount count);

/// Changes the result of the pitch, and whether the batter swings, as far as the plan needs.
void ApplyLivePlatePlanToPitch(PitchDecision& pitch, const UnifiedPlateAppearanceResult& plan,
                               PitchInCount count);
