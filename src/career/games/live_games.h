#pragma once

#include "core/ref.h"
#include "data/records/player_data.h"
#include "season/records/game_records.h"
#include "season/records/live_game_stats.h"

// How a watched game enters the season. A game that is recorded already is left as it is.
namespace SeasonSimulationStore {

/// Records a game that was watched to its end.
void RecordLiveGame(const LiveGameStats& live);

/// Simulates the rest of a skipped game, records it and returns the stored result. Null, with
/// nothing recorded, when a lineup cannot play.
Ref<GameResultRecord> CompleteAndRecordLiveGame(const LiveGameStats& live, int startInning,
                                                bool startTop,
                                                const RefList<PlayerData>& homeLineup,
                                                const RefList<PlayerData>& awayLineup,
                                                const PlayerRef& homeCurrentPitcher,
                                                const PlayerRef& awayCurrentPitcher);

}  // namespace SeasonSimulationStore
