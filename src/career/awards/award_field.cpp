/*
 * Supplies the awards with their candidates and their dates. It pairs active players with their
 * lines in the running season, looks up single players who have not retired, and moves an
 * announcement behind the end of the season.
 */
#include "career/awards/award_field.h"

#include "data/data_loader.h"
#include "data/front_office_data_access.h"
#include "season/competition/player_records.h"
#include "season/league.h"
#include "season/season_state.h"

#include <algorithm>

namespace SeasonSimulationStore {

std::vector<AwardEntrant> RunningSeasonEntrants() {
    std::vector<AwardEntrant> entrants;
    const RecordList<PlayerData>& league = DataLoader::Instance().allPlayers;
    // Without a loaded league list there is nothing to look ids up in, so the active players are
    // walked instead.
    if (league.empty()) {
        for (const PlayerRef& player : AllActivePlayers()) {
            const Ref<PlayerSeasonRecord> record = FindPlayerRecord(player->id);
            if (player->id > 0 && record) entrants.push_back({player, record.get()});
        }
        return entrants;
    }
    // The season's lines are far fewer than the league's players, whose free agents pile up.
    for (const Ref<PlayerSeasonRecord>& line : State().players) {
        // A line counts only if it is the one the lookup returns for its player, so a second line
        // cannot enter him twice.
        if (line->playerId <= 0 || FindPlayerRecord(line->playerId) != line) continue;
        PlayerRef player = league.Find(line->playerId);
        if (player && !IsRetiredPlayer(player->id)) entrants.push_back({player, line.get()});
    }
    return entrants;
}

PlayerRef FindActivePlayer(int playerId) {
    return IsRetiredPlayer(playerId) ? nullptr : FrontOfficeDataAccess::GetPlayer(playerId);
}

DateTime AnnouncementDay(DateTime usualDay, DateTime seasonEndDate) {
    // For a usual day of December 1, a season ending on November 20 leaves it unchanged, while one
    // ending on December 3 moves it to December 4.
    return std::max(usualDay, seasonEndDate.Date().AddDays(1));
}

}  // namespace SeasonSimulationStore
