#pragma once

#include "data/league_catalog.h"
#include "data/records/staff_data.h"
#include "tools/league_generator/club_sheet.h"
#include "tools/league_generator/names.h"

/// A manager and a coach for every post at every club. `catalogRow` keeps the ids of countries
/// apart.
RefList<StaffData> GenerateStaff(const LeagueDefinition& league, int catalogRow,
                                 const CountrySheet& country, NameBook& names);
