#pragma once

#include "data/records/player_data.h"
#include "match/live/manager_orders.h"

struct LiveGame;

/// Before each batter: the computer relieves a spent pitcher, while the user only gets advice.
void CheckPitcherChange(LiveGame& game);

/// Brings in a reliever of the fielding club, as warm as he happens to be.
void ApplyManualPitcherChange(LiveGame& game, PlayerRef reliever);

/// Puts a bench player of the user's club in as hitter, runner or fielder. While the ball is live
/// the change waits for `EndLivePlay`.
void SubstituteBatter(LiveGame& game, Substitution change);

/// Marks the ball dead and makes the substitutions that had to wait for that.
void EndLivePlay(LiveGame& game);

/// After a plate appearance: rolls whether batter or pitcher got hurt, and replaces him.
void HandleLiveInjuries(LiveGame& game, PlayerRef batter);
