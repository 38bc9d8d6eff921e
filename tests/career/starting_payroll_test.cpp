/*
 * Loads each league of the catalog in turn and compares the salaries of its clubs with their
 * default payroll budgets.
 */
#include <gtest/gtest.h>

#include "career/finance/club_profile.h"
#include "core/lists.h"
#include "data/data_loader.h"
#include "data/league_catalog.h"
#include "tests/data/support/league_fixture.h"

using StartingPayroll = LeagueTest;

TEST_F(StartingPayroll, LeavesEveryClubRoomForASigning) {
    const DataLoader& loader = DataLoader::Instance();
    for (const LeagueDefinition& league : LeagueSetupCatalog::All()) {
        LoadLeague(league.leagueId);
        for (const TeamRef& team : loader.allTeams) {
            const double payroll =
                Sum(loader.GetTeamPlayers(team->id), &PlayerData::salary_million_krw);
            // The ratio may lie between 0.80 and 0.90: on a budget of 1000, a payroll of 850
            // passes and 950 fails.
            EXPECT_NEAR(payroll / SeasonSimulationStore::DefaultTeamPayrollBudgetMillion(team->id),
                        0.85, 0.05)
                << team->name;
        }
    }
}
