#pragma once

#include "match/field/ball/batted_ball.h"
#include "match/field/defense/defense.h"

/// What sure hands add to a fielder's reach, from -3 to 6 units.
float CatchRadiusBonus(const PlayerRef& player);

float CatchProbability(const PlayerRef& player, const BattedBallState& ball);
float FieldingErrorProbability(const PlayerRef& player, const BattedBallState& ball);

/// What came of one moment's chance at the ball.
struct FieldingAttempt {
    enum class Result {
        Nothing,
        Caught,
        PickedUp,
        DroppedForError,
        Bobbled,  ///< On the ground, which is always an error.
    };
    Result result = Result::Nothing;
    FielderAgent* fielder = nullptr;
};

/// Lets the nearest fielder try for the ball if it is within his reach. A planned out is always
/// caught and a planned hit never; only a ball without a plan is left to chance.
FieldingAttempt TryFieldBall(Defense& defense, BattedBallState& ball);
