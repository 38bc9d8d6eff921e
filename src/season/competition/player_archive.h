#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/ref.h"
#include "season/records/history_records.h"
#include "season/records/season_records.h"

/// Who a player was in a season.
struct PlayerIdentity {
    int teamId = 0;
    std::string name;
    int age = 0;
    std::string position;
};

/// By player id.
using PlayerIdentities = std::unordered_map<int, PlayerIdentity>;

namespace SeasonSimulationStore {

/// Every loaded player who has a line in the running season, as he is now. The rollover takes this
/// before it retires, frees and ages anyone, so that each season is filed under the club that it
/// was played for.
PlayerIdentities CapturePlayerIdentities();

/// Files the running season's lines under `year`, replacing whatever that year held. A player
/// who is not among `identities` is named by his retirement report, if he has one.
void ArchivePlayerSeasonRecords(int year, const PlayerIdentities& identities);

/// Copies of all archived seasons: newest year first, then by player id.
std::vector<PlayerSeasonArchiveRecord> PlayerSeasonHistory();

/// One player's archived seasons in the order they were filed.
RefList<PlayerSeasonArchiveRecord> ArchivedSeasonsOf(int playerId);

/// Copies of one player's archived seasons, newest first.
std::vector<PlayerSeasonArchiveRecord> PlayerYearRecords(int playerId);

/// A player's totals over his archived seasons and, if asked, the running one.
PlayerSeasonRecord PlayerCareerRecord(int playerId, bool includeCurrentSeason);

}  // namespace SeasonSimulationStore
