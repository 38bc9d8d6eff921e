#pragma once

#include "data/league_catalog.h"
#include "data/records/player_data.h"
#include "tools/league_generator/club_sheet.h"
#include "tools/league_generator/names.h"

/// Every club's squad, then the league's free agents. `catalogRow` keeps the ids of countries
/// apart.
RefList<PlayerData> GeneratePlayers(const LeagueDefinition& league, int catalogRow,
                                    const CountrySheet& country, NameBook& names);
