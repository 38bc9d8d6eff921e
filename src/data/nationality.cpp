#include "data/nationality.h"

#include <string>

#include "core/text.h"
#include "core/text_map.h"
#include "data/league_catalog.h"

bool IsKoreanNationality(std::string_view nationality) {
    return IsOneOf(Trim(nationality),
                   {"KOR", "KR", "대한민국", "한국", "Korea", "South Korea", "Republic of Korea"});
}

bool IsDomesticNationality(std::string_view nationality) {
    // Every club on the free-agent market counts its foreigners each day, and a league has few
    // nationalities: each is worked out once for the active league.
    static const LeagueDefinition* knownLeague = nullptr;
    static TextMap<bool> known;
    const LeagueDefinition& league = LeagueSetupCatalog::ActiveLeague();
    if (knownLeague != &league) {
        known.clear();
        knownLeague = &league;
    }
    if (const auto found = known.find(nationality); found != known.end()) return found->second;
    const bool domestic =
        IsOneOf(Trim(nationality), {league.countryCode, league.countryName, ""}) ||
        IsKoreanNationality(nationality);
    known.emplace(std::string(nationality), domestic);
    return domestic;
}
