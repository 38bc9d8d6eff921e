#pragma once

#include "match/field/ball/batted_ball.h"
#include "match/field/defense/defense.h"
#include "match/field/running/runner_agent.h"

/// A cutoff man lines up this share of the way from the ball to the base.
inline constexpr float kCutoffShare = 0.52f;

/// Starts everybody's reaction and hands out the jobs at contact.
void AssignInitialDefense(Defense& defense, const BattedBallState& ball, const RunnerList& runners);

/// Hands out the jobs again while the ball is loose, changing the chaser only for a clear gain.
void AssignDynamicDefense(Defense& defense, const BattedBallState& ball, const RunnerList& runners);

/// Places the backups, base covers and cutoff man around the fielder who makes the play.
void AlignAround(Defense& defense, const FielderAgent& primary, const BattedBallState& ball,
                 const RunnerList& runners);
