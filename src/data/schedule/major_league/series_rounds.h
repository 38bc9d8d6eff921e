#pragma once

#include "data/schedule/major_league/league_groups.h"
#include "data/schedule/matchup_rounds.h"

/// Who meets whom in which block of days. Every club plays one series in every round.
namespace MajorLeague {

struct FourGameSeries {
    MatchupRounds rounds;
    BonusPairs bonusPairs;
};

/// Seven rounds in which a club meets its division, its rival and its two bonus opponents.
FourGameSeries BuildFourGameSeries(const LeagueGroups& groups);

/// One round of all the rivals.
MatchupRounds BuildTwoGameSeries(const LeagueGroups& groups);

/// The 44 rounds that hold all the other games, found by a search seeded with the year.
MatchupRounds BuildThreeGameSeries(const LeagueGroups& groups, const BonusPairs& bonusPairs,
                                   int year);

/// All rounds in season order, sparing clubs the same opponent twice running where it can.
MatchupRounds OrderSeriesRounds(MatchupRounds threeGameRounds, MatchupRounds fourGameRounds,
                                MatchupRounds twoGameRounds);

}  // namespace MajorLeague
