#pragma once

#include <vector>

#include "core/ordered_map.h"
#include "data/records/player_data.h"
#include "season/records/lineup_positions.h"

/// A batter's counts in one game.
struct BattingLine {
    int games = 0;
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

/// A pitcher's counts in one game.
struct PitchingLine {
    int games = 0;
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
    int holds = 0;
    int blownSaves = 0;
    int completeGames = 0;
    int shutouts = 0;
    int qualityStarts = 0;
    int wins = 0;
    int losses = 0;
    int saves = 0;
};

/// The pitchers of record so far; 0 for none.
struct PitcherDecisionContext {
    int winningPitcherCandidateId = 0;
    int losingPitcherCandidateId = 0;
};

/// The pitcher on the mound in a simulated game.
struct PitcherRuntime {
    PlayerRef pitcher;
    int teamId = 0;
    int targetOuts = 0;  ///< Outs that he is meant to get before a change.
    int outs = 0;
    int runs = 0;
    int battersFaced = 0;
    /// His arm's health as he took the mound, from 0 to 1: nothing in a game changes it.
    float health = 1.0f;
    bool enteredInSaveSituation = false;
    bool blownSaveCharged = false;
};

/// One game while it is simulated or converted from the live match, and what recording reads.
/// Its lists of ids hold each id once, in the order they were added.
struct GameBoxScore {
    int homeTeamId = 0;
    int awayTeamId = 0;
    int homeScore = 0;
    int awayScore = 0;
    OrderedMap<int, BattingLine> batting;  ///< Players without an id share the line of -1.
    OrderedMap<int, PitchingLine> pitching;
    std::vector<int> appearedBatters;
    int homeStarterId = 0;
    int awayStarterId = 0;
    int homeLastPitcherId = 0;
    int awayLastPitcherId = 0;
    std::vector<int> saveSituationPitchers;
    std::vector<int>
        tyingRunSaveSituationPitchers;  ///< Entered with it on base, at bat or on deck.
    std::vector<int> blownSavePitchers;
    std::vector<int> substituteBatters;
    LineupPositions lineupPositions;
    std::vector<int> reliefEntryOrder;
    OrderedMap<int, int> entryLeadByPitcher;
    OrderedMap<int, int> responsiblePitcherByRunner;
    std::vector<int> unearnedRunnerIds;
    int firstBaseRunnerId = 0;
    int secondBaseRunnerId = 0;
    int thirdBaseRunnerId = 0;
    OrderedMap<int, int> passedBallsByCatcher;
    PitcherDecisionContext decisions;
};
