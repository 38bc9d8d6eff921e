#pragma once

#include "data/records/team_data.h"
#include "ui/node.h"

// The cards of the club selection. Each is a button named after its club.

/// The Korean league's large card, with last season's rank and the first draft pick.
ui::Node CreateKoreanTeamCard(ui::Node grid, const TeamData& team);
ui::Node CreateCompactTeamCard(ui::Node grid, const TeamData& team);
