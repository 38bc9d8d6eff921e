#pragma once

#include "match/field/ball/batted_ball.h"
#include "match/field/defense/defense.h"
#include "match/field/running/player_ai.h"
#include "match/field/running/runner_agent.h"
#include "match/live/scoreboard.h"

/// One ball in play, with all that runners and fielders look at to make up their minds.
struct LivePlay {
    BattedBallState ball;
    Defense& defense;
    RunnerList& runners;
    const Scoreboard& board;
    RunningMentality mentality = RunningMentality::Normal;
    int outsBefore = board.outs;

    /// Who has the ball in his hands; null while it is loose or has been thrown away.
    FielderAgent* holder = nullptr;
    bool caughtInAir = false;

    /// The batter, until a catch takes him off the field.
    RunnerAgent& BatterRunner() { return runners.back(); }

    int OutsOnPlay() const { return board.outs - outsBefore; }

    void TakePossession(FielderAgent& fielder) {
        holder = &fielder;
        fielder.role = LiveDefenseRole::BallHolder;
    }
};
