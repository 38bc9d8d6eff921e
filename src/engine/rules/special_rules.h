#pragma once

#include "data/records/player_data.h"

enum class BatteryEvent { None, HitByPitch, WildPitch, PassedBall, Balk };

/// The small rulings and rolls that watched and simulated games share, so that a wild pitch or a
/// pickoff is as likely in one as in the other. A missing player is rated 55 in everything.
namespace BaseballSpecialRules {

/// A hit batter or, with a runner on, any of the events of `RollRunnerAdvanceEvent`.
BatteryEvent RollBatteryEvent(const PlayerRef& pitcher, const PlayerRef& catcher, bool hasRunner);
/// A wild pitch, passed ball or balk; mostly none.
BatteryEvent RollRunnerAdvanceEvent(const PlayerRef& pitcher, const PlayerRef& catcher);
/// Whether the batter holds up his half swing in time.
bool CheckSwingHolds(const PlayerRef& batter, const PlayerRef& pitcher, bool pitchWasBall);
/// Whether the pitcher throws over; the lead is a fraction of the way to the next base.
bool ShouldAttemptPickoff(const PlayerRef& pitcher, const PlayerRef& runner, float leadFraction);
/// The chance that a throw over gets the runner.
float PickoffSuccessChance(const PlayerRef& pitcher, const PlayerRef& runner, float leadFraction);
/// Rolls a throw over.
bool PickoffSucceeds(const PlayerRef& pitcher, const PlayerRef& runner, float leadFraction);
/// The same, for a caller that has drawn already.
bool PickoffSucceeds(const PlayerRef& pitcher, const PlayerRef& runner, float leadFraction,
                     float outcomeRoll);
/// Whether the infield-fly rule applies.
bool IsInfieldFly(bool flyBall, bool lineDrive, float distanceFromHomeMeters, int outs, bool first,
                  bool second);
/// Rolls whether a long fair ball bounces out of play.
bool IsAutomaticDouble(bool fairBall, bool clearsFence, bool hitFence,
                       float distanceFromHomeMeters);
/// Whether the batter believes he can beat the relay to the plate.
bool ShouldAttemptInsideParkHomeRun(const PlayerRef& batter, float retrieveSeconds,
                                    float relaySeconds);
/// Whether a run that scored on the play counts as batted in.
bool ShouldCreditRbi(bool reachedOnError, bool creditedHit, bool sacrifice, bool batterOut,
                     int outsRecordedOnPlay);
/// Rolls whether the player is hurt on this play.
bool RollGameInjury(const PlayerRef& player, float fatigue01, bool highImpact);

}  // namespace BaseballSpecialRules
