#pragma once

#include "core/date_time.h"
#include "core/ref.h"
#include "data/records/player_data.h"

namespace FreshLobbyRuntime {

/// Who starts the club's game of that date, today or later. Today's is the choice the game makes;
/// a later day's is the choice that day will make as far as is known now: the club's rotation
/// moved on by the games it still has today, and whoever will still be hurt or held out then
/// passed over in the same way. Null as for `GetGameStartingPitcher`, which both ask.
PlayerRef StartingPitcherOn(int teamId, DateTime date);

}  // namespace FreshLobbyRuntime
