#pragma once

#include "match/field/defense/defense.h"
#include "match/field/field_view.h"
#include "match/field/running/bases.h"

#include <optional>

/// Everybody and everything on the field. A runner is in one place at a time: at the plate, on a
/// base, or among the runners of the play in progress.
struct Field {
    Defense defense;
    bool fieldersPlaced = false;  ///< False between half-innings.
    float pitcherEnergy = 1.0f;

    std::optional<Runner> batter;
    BaseRunners bases;
    RunnerList runners;
    int lastMarkerId = 0;

    std::optional<BallMarker> ball;

    void PlaceBatter(const PlayerRef& player, int responsiblePitcherId);

    /// Sets the runners on base, and behind them the batter, in motion for a play.
    void StartPlayWithBatter();

    void ShowBall(Vec2 position, float height = 0.0f) { ball = BallMarker{position, height}; }

    /// Moves all fielders and runners on by one step.
    void StepPlayers();
};
