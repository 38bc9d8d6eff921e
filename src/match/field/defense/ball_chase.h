#pragma once

#include "match/field/ball/batted_ball.h"
#include "match/field/defense/defense.h"
#include "match/field/running/player_ai.h"

/// The catcher goes after a ball in the air only when it comes down this near home plate.
inline constexpr float kCatcherPopUpRange = 72.0f;

/// Chasers keep this far from the fence while the ball is moving.
inline constexpr float kChaseFenceMargin = 46.0f;

/// Whose ball it is at contact.
FielderAgent& BestFielderForBall(Defense& defense, const BattedBallState& ball);

/// Where a fielder runs to meet the ball.
Vec2 ChaseTarget(const FielderAgent& fielder, const BattedBallState& ball);

/// The seconds until a fielder is at his `ChaseTarget`.
float LiveChaseEta(const FielderAgent& fielder, const BattedBallState& ball);

/// False for an infielder whom the ball has got past.
bool CanContinueBallChase(const FielderAgent& fielder, const BattedBallState& ball);

/// Who would get to the ball first from where everybody is now.
FielderAgent& BestLiveBallChaser(Defense& defense, const BattedBallState& ball);

/// Sends the chaser and his backups after the ball.
void AssignBallChaseCandidates(Defense& defense, const BattedBallState& ball);

/// How the ball looks to the players when it is this fielder's.
LiveBallRead ReadBallForAI(const FielderAgent& fielder, const BattedBallState& ball);

bool IsOutfieldSingleInFront(const FielderAgent& fielder, const BattedBallState& ball);
