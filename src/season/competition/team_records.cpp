/*
 * Keeps the clubs' win-loss records in the season state, counts results into them and ranks them.
 * Normalising rebuilds a list that has gaps, strays or duplicates, putting club N at index N - 1,
 * the place where `GetTeamRecord` looks before it searches. Looking up a league club can itself
 * append a record, so even a query may change the state.
 */
#include "season/competition/team_records.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

#include "core/lists.h"
#include "season/competition/player_records.h"
#include "season/league.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

// Pairs compare games first and total runs only on a tie. The sum is widened to 64 bits so that
// adding two ints cannot overflow.
auto Fullness(const TeamSeasonRecord& record) {
    return std::pair(record.Games(), std::int64_t{record.runsFor} + record.runsAgainst);
}

}  // namespace

Ref<TeamSeasonRecord> GetTeamRecord(int teamId) {
    // A detached record: results counted into it are lost with it.
    if (!IsLeagueTeamId(teamId)) return MakeRef(TeamSeasonRecord{.teamId = teamId});

    RefList<TeamSeasonRecord>& teams = State().teams;
    // Once normalised the list is in club order, and so its own index.
    if (teamId <= Count(teams) && teams[teamId - 1]->teamId == teamId) return teams[teamId - 1];
    if (auto record = FirstWhere(teams, [&](const auto& team) { return team->teamId == teamId; }))
        return record;
    return teams.emplace_back(MakeRef(TeamSeasonRecord{.teamId = teamId}));
}

RefList<TeamSeasonRecord> TeamRecords() {
    if (NormalizeLeagueTeamRecords()) Save();
    return State().teams;
}

bool NormalizeLeagueTeamRecords() {
    RefList<TeamSeasonRecord>& teams = State().teams;
    RefList<TeamSeasonRecord> byClub(LeagueTeamCount());
    for (const Ref<TeamSeasonRecord>& record : teams) {
        if (record->teamId < 1 || record->teamId > Count(byClub)) continue;
        Ref<TeamSeasonRecord>& kept = byClub[record->teamId - 1];
        // Strictly greater, so of two equally full duplicates the earlier one stays.
        if (!kept || Fullness(*record) > Fullness(*kept)) kept = record;
    }
    // Equal length without a gap proves one record per club. With ten clubs and ten records, club
    // 3 appearing twice leaves some other place null, and the list is rebuilt.
    if (teams.size() == byClub.size() && !Contains(byClub, nullptr)) return false;

    for (int place = 0; place < Count(byClub); ++place) {
        if (!byClub[place]) byClub[place] = MakeRef(TeamSeasonRecord{.teamId = place + 1});
    }
    teams = std::move(byClub);
    return true;
}

int TeamGames(int teamId) {
    return GetTeamRecord(teamId)->Games();
}

bool AllTeamsRegularSeasonComplete() {
    // Gives a missing club a record with no games; without this, a list lacking a club could pass
    // as complete.
    NormalizeLeagueTeamRecords();
    const int gamesDue = RegularSeasonGames();
    return All(State().teams, [&](const auto& team) { return team->Games() >= gamesDue; });
}

void ApplyTeamResult(int teamId, int scored, int allowed) {
    ApplySnapshotResult(*GetTeamRecord(teamId), scored, allowed);
}

void ApplySnapshotResult(TeamSeasonRecord& record, int scored, int allowed) {
    if (scored > allowed) {
        ++record.wins;
    } else if (scored < allowed) {
        ++record.losses;
    } else {
        ++record.draws;
    }
    record.runsFor += scored;
    record.runsAgainst += allowed;
}

float WinningPercentage(int wins, int losses) {
    // The divisor is at least 1, so a club without a decision gets 0 and not a division by zero.
    return static_cast<float>(wins) / static_cast<float>(std::max(1, wins + losses));
}

float WinningPercentage(const TeamSeasonRecord& record) {
    return WinningPercentage(record.wins, record.losses);
}

std::string WinPctText(int wins, int losses) {
    // Wins stand in for hits and decisions for at-bats: 2 wins and 1 loss give ".666".
    return AverageText(wins, wins + losses);
}

std::string WinPctText(const TeamSeasonRecord& record) {
    return WinPctText(record.wins, record.losses);
}

RefList<TeamSeasonRecord> InTableOrder(const RefList<TeamSeasonRecord>& records) {
    // At 60-40 and 57-38 both clubs stand at .600, and the 60 wins go first. The id comes last so
    // that no two clubs tie and the order does not depend on the input.
    return SortedBy(records, [](const Ref<TeamSeasonRecord>& club) {
        return std::tuple(Descending(WinningPercentage(*club)), Descending(club->wins),
                          Descending(club->RunDifference()), club->teamId);
    });
}

}  // namespace SeasonSimulationStore
