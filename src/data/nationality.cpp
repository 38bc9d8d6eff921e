#include "data/nationality.h"

#include "core/text.h"
#include "data/league_catalog.h"

bool IsKoreanNationality(std::string_view nationality) {
    return IsOneOf(Trim(nationality),
                   {"KOR", "KR", "대한민국", "한국", "Korea", "South Korea", "Republic of Korea"});
}

bool IsDomesticNationality(std::string_view nationality) {
    const LeagueDefinition& league = LeagueSetupCatalog::ActiveLeague();
    return IsOneOf(Trim(nationality), {league.countryCode, league.countryName, ""}) ||
           IsKoreanNationality(nationality);
}
