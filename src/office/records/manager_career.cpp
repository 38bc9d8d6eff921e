/*
 * Adds up a manager's results by reading, for each archived season, the row of the club he led in
 * that year, and then the live record of the club selected now. Honours are matched to clubs year
 * by year in the same way, so old results stay with him after a change of club. The running season
 * is added only while the archive has no row for it, or it would count twice.
 */
#include "office/records/manager_career.h"

#include <algorithm>
#include <vector>

#include "core/lists.h"
#include "office/statistics/rate_statistics.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/history.h"
#include "season/competition/team_records.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

// The limit applies before the filter, so it bounds the milestones looked through and not the
// honours returned.
constexpr int kMilestonesSearched = 240;

const TeamSeasonSnapshot* StandingOf(const SeasonHistoryRecord& season, int teamId) {
    return FindWhere(season.standings, [teamId](const auto& row) { return row.teamId == teamId; });
}

// Serves both the archived row and the live record, which need only share these field names.
// Errors come separately because the live figure is summed from the players.
template <class Record>
void AddResults(ManagerCareerTotals& totals, const Record& record, int errors) {
    totals.wins += record.wins;
    totals.draws += record.draws;
    totals.losses += record.losses;
    totals.runsFor += record.runsFor;
    totals.runsAgainst += record.runsAgainst;
    totals.errors += errors;
}

// A season record without the selected club's row still counts as not archived, so the live
// figures are used.
bool IsCurrentSeasonArchived() {
    const Ref<SeasonHistoryRecord> season =
        Store::SeasonHistoryForYear(Store::CurrentSeasonYear(), false);
    return season && StandingOf(*season, SelectedTeamId());
}

int ClubErrorsThisSeason() {
    return Sum(GetPlayers(),
               [](const PlayerRef& player) { return std::max(0, SeasonLine(*player).errors); });
}

}  // namespace

const TeamSeasonSnapshot* ManagerStanding(const SeasonHistoryRecord& season) {
    return StandingOf(season, season.managerTeamId);
}

// The test for an id above 0 keeps a season with neither a manager's club nor a champion from
// passing as a title through 0 == 0.
bool ManagerWonRegularSeason(const SeasonHistoryRecord& season) {
    return season.managerTeamId > 0 && season.managerTeamId == season.regularSeasonChampionTeamId;
}

bool ManagerWonKoreanSeries(const SeasonHistoryRecord& season) {
    return season.managerTeamId > 0 && season.managerTeamId == season.koreanSeriesChampionTeamId;
}

ManagerCareerTotals ManagerCareerSoFar() {
    ManagerCareerTotals totals;
    // Starting with the present club makes the count at least one: club 3 now and clubs 3, 5, 3 in
    // the history make two.
    std::vector<int> clubs{SelectedTeamId()};
    for (const Ref<SeasonHistoryRecord>& season : Store::SeasonHistory()) {
        if (const TeamSeasonSnapshot* own = ManagerStanding(*season))
            AddResults(totals, *own, own->errors);
        totals.regularSeasonTitles += ManagerWonRegularSeason(*season);
        totals.koreanSeriesTitles += ManagerWonKoreanSeries(*season);
        if (season->managerTeamId > 0) AddUnique(clubs, season->managerTeamId);
    }
    if (!IsCurrentSeasonArchived())
        AddResults(totals, *Store::GetTeamRecord(SelectedTeamId()), ClubErrorsThisSeason());

    totals.clubsManaged = Count(clubs);
    // The first day counts as well: a start on day 100 gives 1 on day 100 and 31 on day 130. A
    // start after today still gives 1.
    totals.daysInOffice =
        std::max(1, Store::Today().DayNumber() - Store::ManagerCareerStartDate().DayNumber() + 1);
    return totals;
}

RefList<SeasonMilestoneRecord> ManagerHonours() {
    return Filter(Store::RecentSeasonMilestones(kMilestonesSearched), [](const auto& milestone) {
        if (!milestone->headline) return false;
        const Ref<SeasonHistoryRecord> season = Store::SeasonHistoryForYear(milestone->year, false);
        // The club has to be the one he led in the milestone's year; the selected club is accepted
        // only for the running year.
        if (season && season->managerTeamId == milestone->teamId) return true;
        return milestone->year == Store::CurrentSeasonYear() &&
               milestone->teamId == SelectedTeamId();
    });
}

}  // namespace FreshLobbyRuntime
