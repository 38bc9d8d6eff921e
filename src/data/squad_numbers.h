#pragma once

#include "data/records/player_data.h"

inline constexpr int kHighestSquadNumber = 99;

/// Lets a player who joins the club keep his number if it is free there, and else gives him the
/// lowest that is. With every number taken he keeps his own, and a player without one stays so.
void AssignSquadNumber(PlayerData& player, int teamId);

/// Gives each member of the club's squad who has no number the lowest one free there, first-team
/// players before the second team and the second team before prospects. A player away on military
/// service waits until he is back. Numbers already given stay as they are.
void GiveSquadNumbersToNewcomers(int teamId);
