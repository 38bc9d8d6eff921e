#pragma once

#include "core/ordered_map.h"
#include "data/records/player_data.h"
#include "match/live/match_display.h"
#include "season/records/lineup_positions.h"
#include "season/records/live_game_stats.h"

#include <vector>

/// The scorebook of a watched game.
struct LiveBoxScore {
    LiveBattingLines batting;
    OrderedMap<int, LivePitchingStat> pitching;

    std::vector<int> passedBallCatchers;  ///< One entry for each passed ball.
    std::vector<int> errorFielders;       ///< One entry for each error.
    std::vector<int> substituteBatters;
    LineupPositions lineupPositions;

    std::vector<int> saveSituationPitchers;
    std::vector<int> tyingRunSaveSituationPitchers;
    std::vector<int> blownSavePitchers;

    // The pitchers of record at the last change of the lead.
    int winningPitcherCandidateId = 0;
    int losingPitcherCandidateId = 0;

    /// Runs batted in on the present plate appearance, which its label has yet to show.
    int pendingPlateRbi = 0;

    /// A player's line, begun on first use.
    LiveBattingStat& LiveBatter(const PlayerData& player);
    LivePitchingStat& LivePitcher(const PlayerData& player);

    void ChargeError(const PlayerRef& fielder);

    /// Notes a reliever who comes in with his club `lead` runs ahead, and whether he can earn a
    /// save.
    void TrackReliefEntry(const PlayerData& pitcher, int lead, int runnersOnBase);

    /// Notes that the pitcher's club no longer leads, which blows a save if he had the chance of
    /// one.
    void TrackLostLead(const PlayerData& pitcher);
};
