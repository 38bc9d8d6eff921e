#pragma once

#include "match/field/live_play.h"

/// Sends the batter and the runners off at contact, or holds them.
void SetInitialRunnerRoutes(LivePlay& play);

/// On a single in front of an outfielder the batter pulls up at first.
void HoldBatterAtFirstOnControlledSingle(LivePlay& play);

/// On such a single the runner from first waits to see the pickup before he thinks of third.
void HoldFirstBaseRunnerAtSecondUntilPickup(LivePlay& play);

/// Whether the runners can see by now that nobody will get to a fly ball.
bool FlyBallWillDrop(const LivePlay& play);

/// Lets the runners go who waited under a fly ball.
void ReleaseFlyRunners(LivePlay& play);

/// Lets each runner weigh one more base.
void ExtendRunnerRoutes(LivePlay& play);

/// Runners choose their extra bases by where a hit would roll to. Once a fielder has cut it off,
/// whoever would now be thrown out pulls up, unless he is past halfway.
void GiveUpLostExtraBases(LivePlay& play);

/// Stops every runner short of the base that the one ahead of him is running to.
void KeepTrailingRunnersBehindLeadRunners(RunnerList& runners);

/// After the catch of a deep fly, sends those who can tag up.
void SetTagUpRoutes(LivePlay& play);
