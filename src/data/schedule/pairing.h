/*
 * Records one game with its home side settled.
 */
#pragma once

/// The two clubs of one game.
struct GamePairing {
    int homeTeamId = 0;
    int awayTeamId = 0;

    bool Includes(int teamId) const { return homeTeamId == teamId || awayTeamId == teamId; }
    // Gives the home club for a club outside the game.
    int OpponentOf(int teamId) const { return homeTeamId == teamId ? awayTeamId : homeTeamId; }

    bool operator==(const GamePairing&) const = default;
};
