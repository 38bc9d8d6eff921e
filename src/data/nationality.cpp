#include "data/nationality.h"

#include <string>
#include <unordered_map>

#include "core/text.h"
#include "data/league_catalog.h"

bool IsKoreanNationality(std::string_view nationality) {
    return IsOneOf(Trim(nationality),
                   {"KOR", "KR", "대한민국", "한국", "Korea", "South Korea", "Republic of Korea"});
}

bool IsDomesticNationality(std::string_view nationality) {
    // Every club on the free-agent market counts its foreigners each day, and a league has few
    // nationalities: each is worked out once for the active league.
    static const LeagueDefinition* knownLeague = nullptr;
    static std::unordered_map<std::string, bool> known;
    const LeagueDefinition& league = LeagueSetupCatalog::ActiveLeague();
    if (knownLeague != &league) {
        known.clear();
        knownLeague = &league;
    }
    auto [place, added] = known.try_emplace(std::string(nationality), false);
    if (added) {
        place->second = IsOneOf(Trim(nationality), {league.countryCode, league.countryName, ""}) ||
                        IsKoreanNationality(nationality);
    }
    return place->second;
}
