#pragma once

#include "data/league_catalog.h"

#include <string>
#include <string_view>
#include <vector>

/// The current selection of league, club and databases, for the whole run.
class GameManager {
public:
    static GameManager& Instance();

    int selectedTeamId = 1;
    std::string selectedMode;
    std::string selectedCountryCode = LeagueSetupCatalog::kDefaultCountryCode;

    /// The active league's own country comes first and is not loaded as a database.
    std::vector<std::string> selectedDatabaseCountries =
        LeagueSetupCatalog::DefaultDatabaseCountries();

    /// Selects a league. The data follows only with `DataLoader::LoadAllData`.
    void ConfigureLeague(std::string_view leagueId,
                         const std::vector<std::string>& databaseCountries);

    /// The selected league's catalog row, and its id as the catalog spells it.
    const LeagueDefinition& SelectedLeague() const { return *league_; }
    const std::string& SelectedLeagueId() const { return league_->leagueId; }

private:
    // A row of the catalog, which never changes; only `ConfigureLeague` selects another.
    const LeagueDefinition* league_ =
        &LeagueSetupCatalog::FindLeague(LeagueSetupCatalog::kDefaultLeagueId);
};
