/*
 * Keeps the career's look back: a record for each season, the final table that can go into it, and
 * a feed of milestones. The table is recounted from the recorded games where these are complete,
 * then ranked and joined with the errors from the players' running lines. Records and milestones
 * live in the saved state, and nothing here writes the save itself.
 */
#include "season/competition/history.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/team_records.h"
#include "season/league.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

constexpr int kMilestoneCap = 240;

/// Each club's record, counted afresh from the games recorded in the regular season's dates.
RefList<TeamSeasonRecord> RecountRegularSeason(int year) {
    // Club ids run from 1 without gaps, so club `id` sits at position `id - 1`; the look-ups below
    // rely on this order.
    RefList<TeamSeasonRecord> clubs;
    for (int teamId = 1; teamId <= LeagueTeamCount(); ++teamId) {
        clubs.push_back(MakeRef(TeamSeasonRecord{.teamId = teamId}));
    }
    const DateTime opening = RegularSeasonOpeningDay(year);
    const DateTime end = RegularSeasonEndDate(year);
    const auto isClub = [&](int teamId) { return teamId >= 1 && teamId <= Count(clubs); };
    for (const Ref<GameResultRecord>& game : State().results) {
        const DateTime date = DateTime::FromKey(game->dateKey);
        // Both end dates count as regular season. The id check also guards the indexing below,
        // since an id outside the league has no place in the list.
        if (date < opening || date > end || !isClub(game->homeTeamId) || !isClub(game->awayTeamId))
            continue;
        // Each game is entered twice, once from either side with the scores swapped: a 5-3 home
        // win is 5-3 for the hosts and 3-5 for the visitors.
        ApplySnapshotResult(*clubs[game->homeTeamId - 1], game->homeScore, game->awayScore);
        ApplySnapshotResult(*clubs[game->awayTeamId - 1], game->awayScore, game->homeScore);
    }
    return clubs;
}

/// A player's errors all go to the club that he is with now.
std::unordered_map<int, int> ErrorsByClub() {
    std::unordered_map<int, int> errors;
    for (const Ref<PlayerSeasonRecord>& line : State().players) {
        if (line->errors <= 0) continue;
        // Errors of a player who can no longer be looked up count for no club.
        if (const PlayerRef player = FrontOfficeDataAccess::GetPlayer(line->playerId))
            errors[player->team_id] += line->errors;
    }
    return errors;
}

}  // namespace

RefList<SeasonHistoryRecord> SeasonHistory() {
    // Older careers hold an empty record of the season that was under way when they were saved.
    const auto holdsASeason = [](const Ref<SeasonHistoryRecord>& season) {
        return season->managerTeamId > 0 || !season->standings.empty() ||
               season->regularSeasonChampionTeamId > 0 || season->koreanSeriesChampionTeamId > 0;
    };
    return SortedByDescending(Filter(State().seasonHistory, holdsASeason),
                              &SeasonHistoryRecord::year);
}

Ref<SeasonHistoryRecord> SeasonHistoryForYear(int year, bool create) {
    RefList<SeasonHistoryRecord>& history = State().seasonHistory;
    Ref<SeasonHistoryRecord> found =
        FirstWhere(history, [&](const auto& season) { return season->year == year; });
    if (found || !create) return found;
    // The caller gets the stored record itself, so whatever it fills in lands in the state.
    return history.emplace_back(MakeRef(SeasonHistoryRecord{.year = year}));
}

std::vector<TeamSeasonSnapshot> BuildRegularSeasonSnapshot(int year) {
    RefList<TeamSeasonRecord> clubs = RecountRegularSeason(year);
    // One club short of its full schedule discards the whole recount, so that the table never
    // mixes two sources. `year` picks only the games to recount: this fallback and the errors come
    // from the current state.
    if (Any(clubs, [](const auto& club) { return club->Games() < RegularSeasonGames(); }))
        clubs = TeamRecords();

    std::unordered_map<int, int> errors = ErrorsByClub();
    std::vector<TeamSeasonSnapshot> table;
    for (const Ref<TeamSeasonRecord>& club : InTableOrder(clubs)) {
        // The rank is read before the row is added, so the first club gets 1, and clubs with equal
        // records still get different ranks.
        table.push_back({
            .teamId = club->teamId,
            .rank = Count(table) + 1,
            .wins = club->wins,
            .draws = club->draws,
            .losses = club->losses,
            .runsFor = club->runsFor,
            .runsAgainst = club->runsAgainst,
            .errors = errors[club->teamId],
        });
    }
    return table;
}

void AddMilestone(SeasonMilestoneRecord milestone) {
    RefList<SeasonMilestoneRecord>& feed = State().seasonMilestones;
    // The first milestone with an id stays as it is; a later one does not update it.
    if (Any(feed, [&](const auto& stored) { return stored->id == milestone.id; })) return;
    PushNewest(feed, MakeRef(std::move(milestone)), kMilestoneCap);
}

RefList<SeasonMilestoneRecord> RecentSeasonMilestones(int count) {
    const auto listed = Filter(State().seasonMilestones,
                               [](const auto& milestone) { return !milestone->id.empty(); });
    // Date and headline are both sorted downwards, so headlines of the same date run from Z to A.
    // A count of 0 or less still yields one milestone, if there is any.
    return Take(SortedByDescending(listed,
                                   [](const auto& milestone) {
                                       return std::tie(milestone->dateKey, milestone->headline);
                                   }),
                std::max(count, 1));
}

DateTime ManagerCareerStartDate() {
    return DateTime::ParseKey(State().managerCareerStartDateKey).value_or(SaveBaseDate());
}

}  // namespace SeasonSimulationStore
