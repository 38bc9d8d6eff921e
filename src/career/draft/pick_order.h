#pragma once

#include <vector>

namespace SeasonSimulationStore {

/// The Korean league's order in the first season: last year's table, upside down.
std::vector<int> FirstSeasonDraftOrder();

/// What is shown as a club's rank of last year before any season has been played.
int PreviousSeasonRankForInitialSeason(int teamId);

/// The club ids, first pick first; every round has the same order. It follows the standings of the
/// moment, so that of a future year moves until its draft is held.
std::vector<int> DraftOrder(int year);

/// The overall number, from 1, of the club's own slot in a round.
int DraftOverallPickNumber(int year, int teamId, int round);

/// The club whose slot an overall pick number is.
int OriginalTeamForDraftPick(int year, int pickNumber);

/// The same, in an order from `DraftOrder` that the caller keeps while nothing can change it.
int OriginalTeamForDraftPick(const std::vector<int>& order, int pickNumber);

}  // namespace SeasonSimulationStore
