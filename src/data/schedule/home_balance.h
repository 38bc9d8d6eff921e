#pragma once

#include "data/schedule/matchup_rounds.h"
#include "data/schedule/schedule_rule.h"

#include <vector>

/// Turns rounds into game days. In each pair the lower id hosts the first half of the meetings and
/// the higher id the rest; the odd games are shared out so that every club hosts half of its own.
std::vector<GameDay> AssignHomeClubs(const MatchupRounds& rounds, int teamCount);
