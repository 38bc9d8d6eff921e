/*
 * Turns a constant table into the league definitions that the functions here look up, compare by
 * address or measure by position. The list is built once, on first use, and references into it
 * stay valid, which lets `GameManager` hold a pointer to a row. Its constructor calls `FindLeague`
 * and `DefaultDatabaseCountries`, so neither may reach `ActiveLeague`, which would re-enter the
 * instance still being built.
 */
#include "data/league_catalog.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "core/text.h"
#include "data/game_manager.h"
#include "data/league_files.h"

std::string LeagueDefinition::DisplayName() const {
    return fmt::format("{}  |  {}", countryName, leagueName);
}

namespace LeagueSetupCatalog {
namespace {

struct CatalogRow {
    const char* leagueId;
    const char* countryCode;
    const char* countryName;
    const char* leagueName;
    int clubs;
    int games;
    int openingMonth;
    int openingDay;
    int gamesPerWeek;
    int draftRounds;
    bool winter;
};

// Order matters: the first row is the fallback of `FindRow`, and a row's position sets its
// `DatabaseClubIdOffset`, so a row put in the middle shifts the club ids of those after it.
constexpr CatalogRow kRows[] = {
    {"KBO", "KOR", "대한민국", "한국 프로야구", 10, 144, 3, 27, 6, 7, false},
    {"MLB", "USA", "미국", "미국 프로야구", 30, 162, 3, 26, 6, 20, false},
    {"NPB", "JPN", "일본", "일본 프로야구", 12, 143, 3, 27, 6, 7, false},
    {"CPBL", "TWN", "대만", "대만 프로야구", 6, 120, 3, 28, 5, 8, false},
    {"LMB", "MEX", "멕시코", "멕시코 프로야구", 20, 93, 4, 16, 6, 8, false},
    {"LIDOM", "DOM", "도미니카공화국", "도미니카 윈터리그", 6, 50, 10, 15, 6, 5, true},
    {"LVBP", "VEN", "베네수엘라", "베네수엘라 윈터리그", 8, 56, 10, 15, 6, 5, true},
    {"CNS", "CUB", "쿠바", "쿠바 프로야구", 16, 75, 9, 1, 6, 6, true},
};

// `playable` and `databaseSelectable` are not set here, so each row keeps their default of true.
LeagueDefinition Define(const CatalogRow& row) {
    return {.leagueId = row.leagueId,
            .countryCode = row.countryCode,
            .countryName = row.countryName,
            .leagueName = row.leagueName,
            .resourceFolder = row.leagueId,
            .teamCount = row.clubs,
            .regularSeasonGames = row.games,
            .openingMonth = row.openingMonth,
            .openingDay = row.openingDay,
            .seriesLength = 3,
            .gamesPerWeek = row.gamesPerWeek,
            .draftRounds = row.draftRounds,
            .winterLeague = row.winter,
            .postseasonFormat = row.leagueId};
}

const LeagueDefinition& FindRow(std::string LeagueDefinition::*key, std::string_view value) {
    for (const LeagueDefinition& league : All()) {
        if (EqualsIgnoreCase(league.*key, value)) return league;
    }
    return All().front();
}

}  // namespace

std::span<const LeagueDefinition> All() {
    static const std::vector<LeagueDefinition> definitions = Map(kRows, Define);
    return definitions;
}

const LeagueDefinition& ActiveLeague() {
    return GameManager::Instance().SelectedLeague();
}

bool IsKoreanLeagueActive() {
    return ActiveLeague().leagueId == kDefaultLeagueId;
}

const LeagueDefinition& FindLeague(std::string_view leagueId) {
    return FindRow(&LeagueDefinition::leagueId, leagueId);
}

const LeagueDefinition& FindCountry(std::string_view countryCode) {
    return FindRow(&LeagueDefinition::countryCode, countryCode);
}

std::vector<std::string> DefaultDatabaseCountries() {
    return Map(Filter(All(), &LeagueDefinition::databaseSelectable),
               &LeagueDefinition::countryCode);
}

std::vector<std::string> NormalizeDatabaseCountries(std::string_view activeLeagueId,
                                                    const std::vector<std::string>& countryCodes) {
    std::vector<std::string> countries = {FindLeague(activeLeagueId).countryCode};
    for (const std::string& code : countryCodes) {
        const std::string& known = FindCountry(code).countryCode;
        // `FindCountry` answers an unknown code with the Korean row, so the match is checked
        // again. For "MLB" with {"kor", "usa", "xx"} the result is {"USA", "KOR"}.
        if (EqualsIgnoreCase(known, code)) AddUnique(countries, known);
    }
    return countries;
}

bool IsPlayableInCurrentRelease(const LeagueDefinition& league) {
    // Compares addresses: a copy of a row fails even with equal fields, and so does an unknown id,
    // which finds the first row instead.
    return &league == &FindLeague(league.leagueId);
}

std::string NormalizePlayableLeagueId(std::string_view leagueId) {
    return FindLeague(leagueId).leagueId;
}

bool HasPlayableResources(const LeagueDefinition& league) {
    const std::string root = ResourceRoot(league);
    return IsPlayableInCurrentRelease(league) && LeagueFiles::Exists(root + LeagueFiles::kTeams) &&
           LeagueFiles::Exists(root + LeagueFiles::kPlayers);
}

int DatabaseClubIdOffset(std::string_view countryCode) {
    // The row's index is its distance from the start of the list: "JPN" is at index 2 and gives
    // 3000. An unknown code gets the first row's 1000.
    const auto row = static_cast<int>(&FindCountry(countryCode) - All().data());
    return 1000 * (row + 1);
}

std::string ResourceRoot(const LeagueDefinition& league) {
    // The Korean league has a folder of its own, while "MLB" resolves to "Data/Databases/USA/",
    // the empty file name leaving the closing slash.
    return EqualsIgnoreCase(league.leagueId, kDefaultLeagueId)
               ? "Data/KBO/"
               : DatabaseResourcePath(league.countryCode, "");
}

std::string ActiveResourcePath(std::string_view fileName) {
    return ResourceRoot(ActiveLeague()).append(fileName);
}

std::string DatabaseResourcePath(std::string_view countryCode, std::string_view fileName) {
    return fmt::format("Data/Databases/{}/{}", ToUpper(countryCode), fileName);
}

}  // namespace LeagueSetupCatalog
