#pragma once

#include "data/schedule/major_league/league_groups.h"
#include "data/schedule/matchup_rounds.h"
#include "data/schedule/schedule_rule.h"

#include <vector>

namespace MajorLeague {

/// Turns the ordered rounds into game days on which every club hosts half of its games. A series
/// stays in one park unless its pair's share can only be met by splitting it.
std::vector<GameDay> AssignHomeSites(const MatchupRounds& rounds, const LeagueGroups& groups,
                                     const BonusPairs& bonusPairs);

}  // namespace MajorLeague
