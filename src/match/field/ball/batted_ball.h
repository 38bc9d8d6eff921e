#pragma once

#include "core/vec2.h"
#include "data/records/player_data.h"
#include "engine/outcome/outcome_records.h"
#include "match/field/geometry.h"

#include <optional>

/// Every speed of a ball on the ground is scaled by this, to suit the size of the field.
inline constexpr float kBallVisualScale = 0.54f;

/// A ball slower than this has stopped.
inline constexpr float kBallStopSpeed = 6.0f;

/// A ball put in play: where it is, where it will come down and what has happened to it.
struct BattedBallState {
    Vec2 position = FieldAnchors::kHome;
    Vec2 direction;  ///< Of unit length.
    Vec2 landing;
    Vec2 velocity;  ///< Of the roll, which begins when the ball lands.
    float flightTime = 0.0f;
    float elapsed = 0.0f;
    float maxFenceDistance = 0.0f;
    float exitVelocityKmh = 0.0f;
    float carryMeters = 0.0f;
    float rollDecelKmh = 0.0f;  ///< Km/h lost each second.

    bool grounder = false;
    bool lineDrive = false;
    bool flyBall = false;
    bool isBunt = false;
    bool clearsFence = false;
    bool deepOutfield = false;
    bool infieldFly = false;

    bool landed = false;
    bool rolling = false;
    bool crossedFence = false;
    bool hitFence = false;
    bool automaticDoubleChecked = false;
    bool automaticDouble = false;

    bool catchAttempted = false;
    bool fieldingAttempted = false;
    bool errorOccurred = false;
    bool fieldingError = false;  ///< The error is what lets the batter reach.

    /// What the engine decided; empty for a bunt, which is played out freely.
    std::optional<UnifiedPlateResult> plannedResult;

    void Stop();
};

BattedBallState CreateBattedBall(const SharedBattedBallProfile& profile,
                                 std::optional<UnifiedPlateResult> plannedResult);
BattedBallState CreateBuntBall(const PlayerRef& batter);

/// Moves the ball on: through the air, over the fence or along the ground.
void StepBall(BattedBallState& ball, float dt);

/// The height at which the ball is drawn above its shadow.
float BallHeightUnits(const BattedBallState& ball);

/// Where the ball will come to rest if nobody touches it.
Vec2 PredictedRetrievePoint(const BattedBallState& ball);

/// Where the play will be made: at the ball once it is down, until then at its landing point.
Vec2 PlayPoint(const BattedBallState& ball);

/// The base that the planned hit takes the batter to; empty unless a hit is planned.
std::optional<int> PlannedBatterTargetBase(const BattedBallState& ball);

bool IsPlannedHit(const BattedBallState& ball);
bool IsPlannedBallInPlayOut(const BattedBallState& ball);

/// Whether the ball is in the air and may yet be caught there.
bool IsCatchable(const BattedBallState& ball);

bool BallHitToRightSide(const BattedBallState& ball);
bool BallReachedOutfield(const BattedBallState& ball);
