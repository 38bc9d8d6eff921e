#pragma once

#include "core/date_time.h"
#include "core/ref.h"
#include "data/records/player_data.h"
#include "season/records/season_records.h"

#include <vector>

/// A player with the season that he is judged on.
struct AwardEntrant {
    PlayerRef player;
    const PlayerSeasonRecord* record = nullptr;  ///< Owned by the saved season.
};

namespace SeasonSimulationStore {

/// The active players who have a line in the running season, in the order of the lines.
std::vector<AwardEntrant> RunningSeasonEntrants();

/// A player of the active league who has not retired, or null.
PlayerRef FindActivePlayer(int playerId);

/// The usual day of an announcement or, when the season has not ended before it, the day after
/// the season.
DateTime AnnouncementDay(DateTime usualDay, DateTime seasonEndDate);

}  // namespace SeasonSimulationStore
