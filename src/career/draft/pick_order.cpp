/*
 * Ranks the clubs for a draft and converts between a club's slot and its overall pick number. The
 * order is either the fixed list of the first Korean season or a fresh sort on current results and
 * first-team strength, so nothing is cached and two calls may differ once results or rosters
 * change. The number conversions rest on that order repeating unchanged in each round.
 */
#include "career/draft/pick_order.h"

#include "career/draft/draft_state.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/league_catalog.h"
#include "data/records/roster_levels.h"
#include "season/clock.h"
#include "season/competition/team_records.h"
#include "season/league.h"
#include "season/season_state.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace SeasonSimulationStore {
namespace {

/// A club without a decided game counts as even, so before a season strength alone decides.
float TeamWinRate(int teamId) {
    const auto record =
        FirstWhere(State().teams, [teamId](const auto& team) { return team->teamId == teamId; });
    return record && record->wins + record->losses > 0 ? WinningPercentage(*record) : 0.5f;
}

/// The mean overall of the first team.
float TeamStrength(int teamId) {
    float total = 0.0f;
    int count = 0;
    for (const PlayerRef& player : FrontOfficeDataAccess::ViewTeamPlayers(teamId)) {
        if (player->roster_level != RosterLevels::kFirstTeam) continue;
        total += player->GetCurrentOverallRating();
        ++count;
    }
    // An empty first team gets a middling 60, which also avoids dividing by zero.
    return count > 0 ? total / count : 60.0f;
}

}  // namespace

std::vector<int> FirstSeasonDraftOrder() {
    return {10, 1, 6, 3, 8, 9, 4, 5, 7, 2};
}

int PreviousSeasonRankForInitialSeason(int teamId) {
    const std::vector<int> order = FirstSeasonDraftOrder();
    const int place = LeagueSetupCatalog::IsKoreanLeagueActive() ? IndexOf(order, teamId) : -1;
    // The list is read backwards: club 10, first to pick, ranks 10th, and club 2, last to pick,
    // ranks 1st. In other leagues the club id itself serves as the rank.
    return place >= 0 ? Count(order) - place : ClampToLeagueTeamId(teamId);
}

std::vector<int> DraftOrder(int year) {
    if (year == kFirstSeasonYear && LeagueSetupCatalog::IsKoreanLeagueActive())
        return FirstSeasonDraftOrder();

    std::vector<int> teamIds(LeagueTeamCount());
    std::iota(teamIds.begin(), teamIds.end(), 1);
    // The weakest comes first: lowest win rate, then lowest strength, then the higher id, so clubs
    // 3 and 7, if otherwise equal, pick as 7, 3.
    return SortedBy(teamIds, [](int teamId) {
        return std::tuple(TeamWinRate(teamId), TeamStrength(teamId), Descending(teamId));
    });
}

int DraftOverallPickNumber(int year, int teamId, int round) {
    const int place = IsLeagueTeamId(teamId) ? IndexOf(DraftOrder(year), teamId) + 1
                                             : ClampToLeagueTeamId(teamId);
    // With ten clubs, third place in round 2 is (2 − 1) × 10 + 3 = 13.
    return (ClampToDraftRound(round) - 1) * LeagueTeamCount() + place;
}

int OriginalTeamForDraftPick(int year, int pickNumber) {
    return OriginalTeamForDraftPick(DraftOrder(year), pickNumber);
}

int OriginalTeamForDraftPick(const std::vector<int>& order, int pickNumber) {
    // Numbers below 1 count as 1. The order must not be empty, as its size is the divisor.
    return order[(std::max(pickNumber, 1) - 1) % Count(order)];
}

}  // namespace SeasonSimulationStore
