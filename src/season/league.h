#pragma once

#include <string>

#include "data/records/player_data.h"

namespace SeasonSimulationStore {

/// The active league's number of clubs, at least 2.
int LeagueTeamCount();

/// The active league's regular-season games for each club, at least 1.
int RegularSeasonGames();

bool IsLeagueTeamId(int teamId);

/// The nearest id that is a club of the league.
int ClampToLeagueTeamId(int teamId);

/// A league club's name for articles, or "구단".
std::string TeamName(int teamId);

/// The player with that id on a league club's roster. Free agents are not found.
PlayerRef FindPlayerById(int playerId);

bool IsRetiredPlayer(int playerId);

/// Every player of the active league who has not retired, free agents included.
RefList<PlayerData> AllActivePlayers();

/// The mean live overall of the players on the clubs' first teams; 0 for a league without any.
float FirstTeamMeanOverall(const RefList<PlayerData>& players);

}  // namespace SeasonSimulationStore
