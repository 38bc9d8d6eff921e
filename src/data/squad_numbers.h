#pragma once

#include "data/records/player_data.h"

inline constexpr int kHighestSquadNumber = 99;

/// Lets a player who joins the club keep his number if it is free there, and else gives him the
/// lowest that is. With every number taken he keeps his own.
void AssignSquadNumber(PlayerData& player, int teamId);
