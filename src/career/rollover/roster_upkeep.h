#pragma once

#include "career/rollover/first_team_shape.h"
#include "data/records/player_data.h"

/// What happens to rosters without anybody's decision: players age, and first teams fill up.
namespace SeasonSimulationStore {

inline constexpr int kFirstTeamTargetSize = 28;
inline constexpr int kFirstTeamMinimumPitchers = 14;

/// Adds a year to the player's age, up to 49.
void GrowOneYearOlder(PlayerData& player);

/// Every player of the league grows a year older, and the veterans decline.
void AgeActivePlayersOneYear();

/// Until his late twenties a player ripens: his strength, then the game's skills, judgement last.
void ApplyAgeRipening(PlayerData& player);

/// From 32 on a player declines, and more every year: his legs and stamina first, a year later his
/// power and bat speed, his glove and a pitcher's stuff and arm; judgement, eye and control last.
void ApplyAgeDecline(PlayerData& player);

/// Keeps the first team of every club but the user's full and in shape, and lets its best
/// reserves in.
void EnsureAiFirstTeamRosters();

/// Every club's newcomers without a number, the user's included, take free ones.
void NumberEveryClubsNewcomers();

/// Each computer club whose players signed beyond the season outnumber those it keeps lets the
/// contracts of its weakest reserves end with the season, so that they go on the market with the
/// others whose contracts run out.
void LetSurplusContractsEnd(int year);

}  // namespace SeasonSimulationStore
