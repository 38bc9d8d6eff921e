#pragma once

#include "data/league_catalog.h"
#include "data/records/staff_data.h"
#include "data/records/team_data.h"

/// Appends a made-up member for each of the seven basic roles that a club lacks. The same league
/// and club always get the same people.
void FillMissingStaffRoles(RefList<StaffData>& staff, const RefList<TeamData>& teams,
                           const LeagueDefinition& league);
