#pragma once

#include "core/ref.h"
#include "season/records/history_records.h"

/// The manager's finished seasons and the one under way, added up.
struct ManagerCareerTotals {
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int runsFor = 0;
    int runsAgainst = 0;
    int errors = 0;
    int regularSeasonTitles = 0;
    int koreanSeriesTitles = 0;
    int clubsManaged = 0;
    int daysInOffice = 0;

    int Games() const { return wins + draws + losses; }
    int Trophies() const { return regularSeasonTitles + koreanSeriesTitles; }
};

namespace FreshLobbyRuntime {

/// The final table's row of the club that the manager led that season, or null.
const TeamSeasonSnapshot* ManagerStanding(const SeasonHistoryRecord& season);
bool ManagerWonRegularSeason(const SeasonHistoryRecord& season);
bool ManagerWonKoreanSeries(const SeasonHistoryRecord& season);

ManagerCareerTotals ManagerCareerSoFar();

/// The headline milestones of the clubs that he led at the time, newest first.
RefList<SeasonMilestoneRecord> ManagerHonours();

}  // namespace FreshLobbyRuntime
