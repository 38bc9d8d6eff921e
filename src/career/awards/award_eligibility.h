#pragma once

#include "data/records/player_data.h"
#include "season/records/season_records.h"

/// Who may compete for the regular season's two awards.
namespace SeasonSimulationStore {

bool MvpEligible(const PlayerData& player, const PlayerSeasonRecord& record);

/// Whether he has played enough this season to be rookie of the year.
bool RookiePlayingTimeEligible(const PlayerData& player, const PlayerSeasonRecord& record);

/// Whether his earlier seasons, and his draft year or age, leave him a rookie in that year.
bool RookieEligible(const PlayerData& player, int year);

/// The same for the active player with that id; false when there is none.
bool IsRookieEligibleForSeason(int playerId, int year);

}  // namespace SeasonSimulationStore
