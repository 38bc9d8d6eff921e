#pragma once

#include "match/field/live_play.h"

#include <optional>

/// A throw that the holder of the ball has decided on.
struct DefensiveThrow {
    bool canRetireRunner =
        false;  ///< False for a throw that only keeps the runners where they are.
    int baseIndex = 0;
    FielderAgent* cover = nullptr;
    RunnerAgent* runner = nullptr;
};

/// The most promising throw at a runner, if any is worth trying.
std::optional<DefensiveThrow> ChooseThrow(LivePlay& play);

/// The throw that makes a planned out happen. The runner whom it is aimed at is held back as far as
/// the ball needs to beat him.
std::optional<DefensiveThrow> ChoosePlannedOutThrow(LivePlay& play);

/// A throw from the outfield ahead of the lead runner.
std::optional<DefensiveThrow> ChooseHoldThrow(LivePlay& play);

/// The runner who will get to a base first and may be put out there, or null.
RunnerAgent* AdvancingRunnerForBase(LivePlay& play, int base);
