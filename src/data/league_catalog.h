#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One row of the league catalog.
struct LeagueDefinition {
    std::string leagueId;
    std::string countryCode;
    std::string countryName;
    std::string leagueName;
    std::string resourceFolder;
    int teamCount = 0;
    bool playable = true;
    bool databaseSelectable = true;
    int regularSeasonGames = 0;
    int openingMonth = 0;
    int openingDay = 0;
    int seriesLength = 0;
    int gamesPerWeek = 0;
    int draftRounds = 0;
    bool winterLeague = false;  ///< The season opens in autumn and ends in the next calendar year.
    std::string postseasonFormat;

    /// Country and league in one line, for the setup screens.
    std::string DisplayName() const;
};

/// The eight leagues of the game.
namespace LeagueSetupCatalog {

inline constexpr char kDefaultLeagueId[] = "KBO";
inline constexpr char kDefaultCountryCode[] = "KOR";

std::span<const LeagueDefinition> All();

/// The league that the `GameManager` has selected.
const LeagueDefinition& ActiveLeague();

/// Whether the active league is "KBO", which has a calendar and pairings of its own.
bool IsKoreanLeagueActive();

/// The row with that id or country code, ignoring case; the Korean row when there is none.
const LeagueDefinition& FindLeague(std::string_view leagueId);
const LeagueDefinition& FindCountry(std::string_view countryCode);

/// Every country that can be a database, in catalog order.
std::vector<std::string> DefaultDatabaseCountries();

/// The league's own country first, then the known codes, upper-cased and without repeats.
std::vector<std::string> NormalizeDatabaseCountries(std::string_view activeLeagueId,
                                                    const std::vector<std::string>& countryCodes);

/// Whether the definition is one of the catalog's own rows.
bool IsPlayableInCurrentRelease(const LeagueDefinition& league);

/// The id as the catalog spells it; "KBO" for an unknown one.
std::string NormalizePlayableLeagueId(std::string_view leagueId);

/// Whether the league is playable and its clubs and players are packaged.
bool HasPlayableResources(const LeagueDefinition& league);

/// What a country's club ids are raised by while it is a database: 1000 for the first row, 2000
/// for the second. It keeps them apart from the active league's and from each other.
int DatabaseClubIdOffset(std::string_view countryCode);

/// The resource folder that the league is played from, with its closing slash.
std::string ResourceRoot(const LeagueDefinition& league);
std::string ActiveResourcePath(std::string_view fileName);
std::string DatabaseResourcePath(std::string_view countryCode, std::string_view fileName);

}  // namespace LeagueSetupCatalog
