#pragma once

#include "engine/outcome/outcome_records.h"
#include "match/field/ball/batted_ball.h"
#include "match/live/manager_orders.h"

#include <optional>

struct LiveGame;

// What the watched game asks the outcome engine and the computer manager about the batter at the
// plate and the pitcher on the mound.

/// Plans the plate appearance, which counts as one more batter faced.
UnifiedPlateAppearanceResult ResolveLivePlatePlan(LiveGame& game, ManagerCommand command);

/// Draws the next pitch, which takes a little of the chill off a cold reliever.
PitchDecision ResolvePitchDecision(LiveGame& game, ManagerCommand command);

/// The ball that the plan foresees, or without one a ball drawn from the ratings.
BattedBallState HitBall(const LiveGame& game, ManagerCommand command,
                        const std::optional<UnifiedPlateAppearanceResult>& plan);

bool CoachCallsBunt(const LiveGame& game);
bool CoachCallsSteal(const LiveGame& game, int fromBase);

/// How well the catcher stops the running game, on the rating scale.
float LiveCatcherDefense(const LiveGame& game);
