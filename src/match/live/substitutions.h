#pragma once

#include "data/records/player_data.h"
#include "match/live/manager_orders.h"

#include <string_view>

struct LiveClub;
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

// The computer manager's changes, made as the simulated game's manager makes them, each only where
// his club can still field its places.

/// Before the batter in the slot comes up: perhaps a pinch hitter for him.
void MaybeSendInPinchHitter(LiveGame& game, int slot);
/// After the batter's turn: perhaps a pinch runner for him, if he is on base.
void MaybeSendInPinchRunner(LiveGame& game, const PlayerRef& batter);
/// As his club comes to bat: late, with a lead, a better glove for its weakest.
void MaybeShoreUpDefence(LiveGame& game);

/// Moves the man of the club to the place in the box. All his moves since the club last fielded a
/// pitch count as one, from where he stood then: a man moved there and back, in one time-out or
/// in two, or settled and then moved back, never played the place between.
void NoteFieldMove(LiveGame& game, LiveClub& club, const PlayerRef& man, std::string_view place);

/// As a club takes the field, the user's too, once its nine has changed: every fielder is put at a
/// place he can play by the fielding rules, each move told in the commentary, and a man who batted
/// or ran for another takes the field at his place.
void SettleFieldingClub(LiveGame& game);
