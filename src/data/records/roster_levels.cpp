/*
 * Maps the spellings of a roster level to the saved codes, comparing in lower case while keeping
 * the original text for the fallback.
 */
#include "data/records/roster_levels.h"

#include "core/text.h"

namespace RosterLevelNormalizer {

std::string Normalize(std::string_view value) {
    // Blank text comes back exactly as given, so an empty level still counts as first team.
    if (IsBlank(value)) return std::string(value);

    std::string trimmed = Trim(value);
    const std::string alias = ToLower(trimmed);
    if (IsOneOf(alias, {"1군", "일군", "1軍", "1st", "first"}))
        return std::string(RosterLevels::kFirstTeam);
    if (IsOneOf(alias, {"2군", "이군", "2軍", "2nd", "second"}))
        return std::string(RosterLevels::kSecondTeam);
    if (IsOneOf(alias, {"3군", "육성", "육성군", "신인", "prospect"}))
        return std::string(RosterLevels::kProspect);
    // Letter case is kept here, since one saved level, "OVERSEAS", is upper case.
    return trimmed;
}

void Normalize(const RefList<PlayerData>& players) {
    for (const PlayerRef& player : players) {
        player->roster_level = Normalize(player->roster_level);
    }
}

}  // namespace RosterLevelNormalizer
