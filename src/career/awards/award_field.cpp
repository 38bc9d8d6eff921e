#include "career/awards/award_field.h"

#include "data/front_office_data_access.h"
#include "season/competition/player_records.h"
#include "season/league.h"

#include <algorithm>

namespace SeasonSimulationStore {

std::vector<AwardEntrant> RunningSeasonEntrants() {
    std::vector<AwardEntrant> entrants;
    for (const PlayerRef& player : AllActivePlayers()) {
        const Ref<PlayerSeasonRecord> record = FindPlayerRecord(player->id);
        if (player->id > 0 && record) entrants.push_back({player, record.get()});
    }
    return entrants;
}

PlayerRef FindActivePlayer(int playerId) {
    return IsRetiredPlayer(playerId) ? nullptr : FrontOfficeDataAccess::GetPlayer(playerId);
}

DateTime AnnouncementDay(DateTime usualDay, DateTime seasonEndDate) {
    return std::max(usualDay, seasonEndDate.Date().AddDays(1));
}

}  // namespace SeasonSimulationStore
