#pragma once

#include "match/field/defense/defense.h"

// What throws take and who handles them.

float ThrowSeconds(const PlayerRef& thrower, Vec2 from, Vec2 to);
float ThrowingErrorProbability(const PlayerRef& thrower, Vec2 from, Vec2 to);

/// From the catch to the arrival of the throw that follows it.
float CatchAndThrowSeconds(const FielderAgent& fielder, Vec2 from, Vec2 to);

/// Who takes a throw at a base when `holder`, if anybody, has the ball.
FielderAgent& CoverForBase(Defense& defense, int base, const FielderAgent* holder);

/// How long the defence needs for an out at a base.
float EstimatedDefenseSeconds(const FielderAgent& holder, const FielderAgent& cover, int base,
                              bool forcePlay);

/// The relay man for a throw at a runner, or null when it goes straight to the base.
FielderAgent* RelayFielderForThrow(Defense& defense, const FielderAgent& holder, int base,
                                   const FielderAgent& cover);

/// The cutoff man to whom an outfielder returns the ball, or null for any other holder.
FielderAgent* HoldRelayForThrow(Defense& defense, const FielderAgent& holder,
                                const FielderAgent& cover);
