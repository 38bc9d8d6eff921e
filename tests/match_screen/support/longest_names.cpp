/*
 * Collects the names of the whole league and deals the longest ones to today's hosts and then to
 * the visitors. It changes the players themselves, so call it after the career has started and
 * before the screen is built.
 */
#include "tests/match_screen/support/longest_names.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/text.h"
#include "data/front_office_data_access.h"
#include "match/live/match_setup.h"
#include "season/league.h"

void GiveTodaysClubsTheLongestNames() {
    std::vector<std::string> names;
    for (int teamId = 1; teamId <= SeasonSimulationStore::LeagueTeamCount(); ++teamId) {
        for (const PlayerRef& player : FrontOfficeDataAccess::GetTeamPlayers(teamId))
            names.push_back(player->name);
    }
    // Length is counted in decoded characters, because UTF-8 bytes would make a Hangul syllable
    // count three times as much as a Latin letter.
    std::ranges::stable_sort(names, std::ranges::greater{},
                             [](const std::string& name) { return DecodeUtf8(name).size(); });
    const MatchSetup match = TodaysMatch();
    auto name = names.begin();
    for (const int teamId : {match.homeTeamId, match.awayTeamId}) {
        for (const PlayerRef& player : FrontOfficeDataAccess::GetTeamPlayers(teamId))
            player->name = *name++;
    }
}
