#pragma once

#include <boost/describe/class.hpp>

/// A club's regular season so far.
struct TeamSeasonRecord {
    int teamId = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int runsFor = 0;
    int runsAgainst = 0;

    int Games() const { return wins + draws + losses; }
    int RunDifference() const { return runsFor - runsAgainst; }
};
BOOST_DESCRIBE_STRUCT(TeamSeasonRecord, (), (teamId, wins, draws, losses, runsFor, runsAgainst))

/// A player's regular season so far, as a batter and as a pitcher.
struct PlayerSeasonRecord {
    int playerId = 0;
    int games = 0;
    int atBats = 0;
    int hits = 0;
    int doubles = 0;
    int triples = 0;
    int homeRuns = 0;
    int rbi = 0;
    int runs = 0;
    int steals = 0;
    int caughtStealing = 0;
    int timesHitByPitch = 0;
    int intentionalWalks = 0;
    int sacrificeHits = 0;
    int sacrificeFlies = 0;
    int groundedIntoDoublePlays = 0;
    int errors = 0;
    int passedBalls = 0;
    int pitcherGames = 0;
    int wins = 0;
    int losses = 0;
    int saves = 0;
    int outsPitched = 0;
    int earnedRuns = 0;
    int strikeouts = 0;
    int walks = 0;  ///< Those drawn as a batter and those issued as a pitcher, together.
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
    float pitcherHealth = 1.0f;  ///< Freshness of the arm, from 0 to 1 (fully rested).
    /// Whether a game has worn his arm this season. Careers saved before it was kept read false,
    /// and for them no health with no games counted means a health that was never set.
    bool pitcherHealthWorn = false;

    int PlateAppearances() const {
        return atBats + walks + sacrificeHits + timesHitByPitch + sacrificeFlies;
    }
};
BOOST_DESCRIBE_STRUCT(PlayerSeasonRecord, (),
                      (playerId, games, atBats, hits, doubles, triples, homeRuns, rbi, runs, steals,
                       caughtStealing, timesHitByPitch, intentionalWalks, sacrificeHits,
                       sacrificeFlies, groundedIntoDoublePlays, errors, passedBalls, pitcherGames,
                       wins, losses, saves, outsPitched, earnedRuns, strikeouts, walks, hitsAllowed,
                       homeRunsAllowed, hitByPitch, wildPitches, balks, pickoffs, holds, blownSaves,
                       completeGames, shutouts, qualityStarts, pitcherHealth, pitcherHealthWorn))
