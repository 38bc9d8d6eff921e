#pragma once

#include "data/records/player_data.h"

/// What happens to rosters without anybody's decision: players age, and first teams fill up.
namespace SeasonSimulationStore {

inline constexpr int kFirstTeamTargetSize = 28;
inline constexpr int kFirstTeamMinimumPitchers = 14;

/// Adds a year to the player's age, up to 49.
void GrowOneYearOlder(PlayerData& player);

/// Every player of the league grows a year older, and the veterans decline.
void AgeActivePlayersOneYear();

/// From 31 on a player loses a point of speed, and of one more ability for every three years.
void ApplyAgeDecline(PlayerData& player);

/// Fills the first team of every club but the user's, and lets its best reserves in.
void EnsureAiFirstTeamRosters();

/// Every club's newcomers without a number, the user's included, take free ones.
void NumberEveryClubsNewcomers();

/// Each computer club whose players signed beyond the season outnumber those it keeps lets the
/// contracts of its weakest reserves end with the season, so that they go on the market with the
/// others whose contracts run out.
void LetSurplusContractsEnd(int year);

/// Calls up the club's best pitchers, then its best players, as far as its first team is short:
/// starters only while the rotation is short of its five, relievers before any other pitcher.
void PromoteToFirstTeam(int teamId);

/// Sends the weakest batter, starter and reliever of the first team down when the club has a
/// clearly better one of the same kind in the second team or among its prospects, who goes up. A
/// first team with more starters than its rotation instead sends its weakest starter down for the
/// best reliever in reserve.
void ExchangeWeakestFirstTeamers(int teamId);

}  // namespace SeasonSimulationStore
