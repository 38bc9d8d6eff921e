/*
 * Bends the engine's own pitches toward a planned plate appearance. The final pitch is given the
 * result the plan calls for; before it, a ball or strike is forced when the count lags behind the
 * plan, and otherwise only a pitch that would end things early is changed. Nothing is kept between
 * pitches, so the caller must pass the current count each time.
 */
#include "match/plate/plate_plan.h"

#include "core/random.h"

#include <algorithm>

namespace {

constexpr float kCalledStrikeShare = 0.22f;

void ForcePitch(PitchDecision& pitch, PitchResult result) {
    pitch.pitchResult = result;
    // Contact is a swing and a ball never is; a strike is a swing when the roll beats 0.22.
    pitch.batterSwung = result == PitchResult::Contact ||
                        (result == PitchResult::Strike && Random::Value() > kCalledStrikeShare);
}

PitchResult FinalPitchResult(UnifiedPlateResult result) {
    switch (result) {
        case UnifiedPlateResult::Walk:
        case UnifiedPlateResult::HitByPitch:
            return PitchResult::Ball;
        case UnifiedPlateResult::Strikeout:
            return PitchResult::Strike;
        default:
            return PitchResult::Contact;
    }
}

}  // namespace

bool IsLivePlatePlanFinal(const UnifiedPlateAppearanceResult& plan, PitchInCount count) {
    return count.number >= plan.pitches || (count.balls == 3 && count.strikes == 2);
}

void ApplyLivePlatePlanToPitch(PitchDecision& pitch, const UnifiedPlateAppearanceResult& plan,
                               PitchInCount count) {
    if (IsLivePlatePlanFinal(plan, count)) {
        ForcePitch(pitch, FinalPitchResult(plan.result));
        return;
    }
    // Counts this pitch but not the planned last one: on pitch 2 of 5, three are left.
    const int pitchesLeft = plan.pitches - count.number;
    const int ballsNeeded = std::min(plan.balls, 3) - count.balls;
    const int strikesNeeded = std::min(plan.strikes, 2) - count.strikes;
    if (pitchesLeft < ballsNeeded) {
        ForcePitch(pitch, PitchResult::Ball);
        return;
    }
    if (pitchesLeft < strikesNeeded) {
        ForcePitch(pitch, PitchResult::Strike);
        return;
    }

    // The engine's own pitch stands, unless it would end the plate appearance too soon.
    if (pitch.pitchResult == PitchResult::Contact) {
        ForcePitch(pitch, strikesNeeded > 0 ? PitchResult::Strike : PitchResult::Ball);
    }
    // A full count has already returned above, so this swap can lead to 3-2 but never to a walk or
    // a strikeout.
    if (count.balls == 3 && pitch.pitchResult == PitchResult::Ball) {
        ForcePitch(pitch, PitchResult::Strike);
    } else if (count.strikes == 2 && pitch.pitchResult == PitchResult::Strike) {
        ForcePitch(pitch, PitchResult::Ball);
    }
}
