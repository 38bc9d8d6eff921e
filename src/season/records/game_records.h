#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

/// A batter's line in a played game.
struct GameBattingLineRecord {
    int playerId = 0;
    int teamId = 0;
    int order = 0;  ///< Position among his club's lines, from 1.
    std::string playerName;
    std::string position;
    int atBats = 0;
    int runs = 0;
    int hits = 0;
    int doubles = 0;
    int triples = 0;
    int homeRuns = 0;
    int rbi = 0;
    int walks = 0;
    int steals = 0;
    int hitByPitch = 0;
    int sacrificeHits = 0;
    int sacrificeFlies = 0;
    bool enteredAsSubstitute = false;
    int battingSlot = 0;  ///< From 1; a substitute has the slot of the man he replaced. 0: unknown.
};
BOOST_DESCRIBE_STRUCT(GameBattingLineRecord, (),
                      (playerId, teamId, order, playerName, position, atBats, runs, hits, doubles,
                       triples, homeRuns, rbi, walks, steals, hitByPitch, sacrificeHits,
                       sacrificeFlies, enteredAsSubstitute, battingSlot))

/// A pitcher's line in a played game.
struct GamePitchingLineRecord {
    int playerId = 0;
    int teamId = 0;
    int order = 0;  ///< Position among his club's lines, from 1.
    std::string playerName;
    std::string position;
    int outs = 0;
    int hitsAllowed = 0;
    int earnedRuns = 0;
    int walks = 0;
    int strikeouts = 0;
    int homeRunsAllowed = 0;
    int hitByPitch = 0;
    int wildPitches = 0;
    int wins = 0;
    int losses = 0;
    int saves = 0;
    int holds = 0;
};
BOOST_DESCRIBE_STRUCT(GamePitchingLineRecord, (),
                      (playerId, teamId, order, playerName, position, outs, hitsAllowed, earnedRuns,
                       walks, strikeouts, homeRunsAllowed, hitByPitch, wildPitches, wins, losses,
                       saves, holds))

/// A played game, identified by its date and its two clubs.
struct GameResultRecord {
    std::string dateKey;
    int homeTeamId = 0;
    int awayTeamId = 0;
    int homeScore = 0;
    int awayScore = 0;
    int mvpPlayerId = 0;
    std::string mvpSummary;
    std::vector<GameBattingLineRecord> battingLines;
    std::vector<GamePitchingLineRecord> pitchingLines;

    bool Involves(int teamId) const { return homeTeamId == teamId || awayTeamId == teamId; }
    bool IsDraw() const { return homeScore == awayScore; }

    // From the side of one of the two clubs.
    int OpponentOf(int teamId) const { return homeTeamId == teamId ? awayTeamId : homeTeamId; }
    int ScoreOf(int teamId) const { return homeTeamId == teamId ? homeScore : awayScore; }
    int ScoreAgainst(int teamId) const { return homeTeamId == teamId ? awayScore : homeScore; }
};
BOOST_DESCRIBE_STRUCT(GameResultRecord, (),
                      (dateKey, homeTeamId, awayTeamId, homeScore, awayScore, mvpPlayerId,
                       mvpSummary, battingLines, pitchingLines))
