#pragma once

#include "match/field/live_play.h"

// The engine decides how a plate appearance ends and the field shows it. Left to themselves the
// players would often come to another result, so these rules bend the timing just enough.

/// An out is sure when the defence is at least this much quicker than the runner.
inline constexpr float kSureOutSeconds = 0.25f;

/// Times the ball of a planned out so that a fielder is there to meet it, and gets a ground ball
/// that is to be a hit past the infielders.
void StagePlannedBall(LivePlay& play);

/// Whether the defence still has to make the out that was planned.
bool OwesPlannedOut(const LivePlay& play);

/// The base that a planned hit gives a runner: as many bases as the batter gets on an extra-base
/// hit, and on a single the one he is forced to.
int PlannedMinimumBase(const BattedBallState& ball, const RunnerAgent& runner);

/// Whether the defence must leave a runner alone at a base, because the planned hit gives it to
/// him.
bool IsProtectedPlannedHitAdvance(const BattedBallState& ball, const RunnerAgent& runner, int base);

/// How long the runners may go on after the last throw.
float PlannedLiveSettleLimit(const BattedBallState& ball);
