#pragma once

#include "core/ref.h"
#include "season/records/game_records.h"

#include <string>

struct LiveGame;

/// What the card after a watched game shows.
struct GameResultCard {
    int homeTeamId = 0;
    int awayTeamId = 0;
    std::string homeName;
    std::string awayName;
    int homeScore = 0;
    int awayScore = 0;
    std::string mvpName;  ///< The three texts on the MVP are empty when the game has none.
    std::string mvpMeta;
    std::string mvpSummary;
    std::string injuryText;
    std::string streakText;  ///< Empty unless the winner has won at least two in a row.
    Ref<GameResultRecord> record;
};

/// The card of a game that has been recorded today.
GameResultCard BuildGameResultCard(const LiveGame& game);
