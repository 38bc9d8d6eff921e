#pragma once

#include <optional>

/// Who plays a watched game today.
struct MatchSetup {
    int homeTeamId = 0;
    int awayTeamId = 0;
    std::optional<int>
        userTeamId;  ///< The club that waits for orders; the computer runs any other.
};

/// The user's game: the postseason game that is waiting to be watched, or else today's pairing.
MatchSetup TodaysMatch();
