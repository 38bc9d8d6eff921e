#pragma once

#include <vector>

#include "season/records/lineup_positions.h"

/// A batter's counts in a watched game.
struct LiveBattingStat {
    int playerId = 0;
    int teamId = 0;
    int atBats = 0;
    int hits = 0;
    int doubles = 0;
    int triples = 0;
    int homeRuns = 0;
    int walks = 0;
    int rbi = 0;
    int runs = 0;
    int steals = 0;
    int caughtStealing = 0;
    int hitByPitch = 0;
    int intentionalWalks = 0;
    int sacrificeHits = 0;
    int sacrificeFlies = 0;
    int groundedIntoDoublePlays = 0;
};

/// A pitcher's counts in a watched game.
struct LivePitchingStat {
    int playerId = 0;
    int teamId = 0;
    int outs = 0;
    int earnedRuns = 0;
    int strikeouts = 0;
    int walks = 0;
    int hitsAllowed = 0;
    int homeRunsAllowed = 0;
    int hitByPitch = 0;
    int wildPitches = 0;
    int balks = 0;
    int pickoffs = 0;
};

/// What the live match hands to the season when it ends, or when it is skipped half-way.
struct LiveGameStats {
    int homeTeamId = 0;
    int awayTeamId = 0;
    int homeScore = 0;
    int awayScore = 0;
    int homeStarterId = 0;
    int awayStarterId = 0;
    int homeLastPitcherId = 0;
    int awayLastPitcherId = 0;

    // The half-inning in progress, for a game that the simulation finishes.
    int currentHalfOuts = 0;
    int firstBaseRunnerId = 0;
    int secondBaseRunnerId = 0;
    int thirdBaseRunnerId = 0;
    int firstBaseResponsiblePitcherId = 0;
    int secondBaseResponsiblePitcherId = 0;
    int thirdBaseResponsiblePitcherId = 0;
    bool firstBaseEarnedRunEligible = false;
    bool secondBaseEarnedRunEligible = false;
    bool thirdBaseEarnedRunEligible = false;

    int winningPitcherCandidateId = 0;
    int losingPitcherCandidateId = 0;
    std::vector<LiveBattingStat> batting;
    std::vector<LivePitchingStat> pitching;
    std::vector<int> passedBallCatcherIds;  ///< One entry for each passed ball.
    std::vector<int> saveSituationPitcherIds;
    std::vector<int> tyingRunSaveSituationPitcherIds;
    std::vector<int> blownSavePitcherIds;
    std::vector<int> errorFielderIds;  ///< One entry for each error.
    std::vector<int> substituteBatterIds;
    LineupPositions lineupPositions;
};
