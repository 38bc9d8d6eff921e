#pragma once

#include "data/schedule/game_dates.h"
#include "data/schedule/matchup_rounds.h"

#include <vector>

namespace MajorLeague {

/// The last Thursday of March.
CalendarDay OpeningDay(int year);

/// A date for every game day of the rounds, up to the last Sunday of September, with a four-day
/// break in July and single off days spread evenly between the other series.
std::vector<CalendarDay> BuildGameDates(int year, const MatchupRounds& rounds);

}  // namespace MajorLeague
