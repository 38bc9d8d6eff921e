/*
 * Switches the run's one shared selection to another league, bringing country, databases and club
 * into line with its catalog row before the cached schedule is dropped.
 */
#include "data/game_manager.h"

#include "core/numbers.h"
#include "data/schedule/league_schedule_service.h"

GameManager& GameManager::Instance() {
    static GameManager instance;
    return instance;
}

void GameManager::ConfigureLeague(std::string_view leagueId,
                                  const std::vector<std::string>& databaseCountries) {
    const LeagueDefinition& league = LeagueSetupCatalog::FindLeague(leagueId);
    league_ = &league;
    selectedCountryCode = league.countryCode;
    selectedDatabaseCountries =
        LeagueSetupCatalog::NormalizeDatabaseCountries(league.leagueId, databaseCountries);
    // Club 25 of a 30-club league becomes 10 in a 10-club one.
    selectedTeamId = Clamp(selectedTeamId, 1, league.teamCount);
    LeagueScheduleService::ClearCache();
}
