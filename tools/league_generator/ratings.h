#pragma once

#include "data/records/player_data.h"

/// Gives a player, whose position and age are set, attributes that add up to `overall`, in one of
/// the styles that suit the position, and the pitches, traits and overalls that go with them.
void RatePlayer(PlayerData& player, int overall);

/// Raises or lowers a rated player's main attributes until they add up to `overall`.
void SettleOnOverall(PlayerData& player, int overall);
