#pragma once

#include <optional>
#include <string>

#include "data/records/player_data.h"
#include "data/team_tactics.h"

/// The computer manager's calls during a game. Every score difference is seen from the club that
/// makes the call.
namespace GameManagementAIService {

/// What a club brings to its calls: its tactics and the ability of the coach best suited to each.
/// A caller that asks all game long reads it once.
struct Dugout {
    TeamTacticsData tactics;
    int pitchingAbility = 0;
    int runningAbility = 0;
    int smallBallAbility = 0;
};

/// A pitcher's day so far.
struct Outing {
    int outs = 0;
    int targetOuts = 0;
    int runsAllowed = 0;
    std::optional<int> pitches;   ///< Estimated from the outs and runs when nobody counted.
    std::optional<float> health;  ///< His arm's health, when the caller has it at hand.
};

struct Recommendation {
    std::string action;
    std::string reason;
    int confidence = 0;
};

Dugout ReadDugout(int teamId);

/// Whether the pitcher comes out before the next batter.
bool ShouldChangePitcher(const Dugout& dugout, const PlayerRef& pitcher, const Outing& outing,
                         int inningOuts, int inning, int scoreDiff);

/// Rolls whether the runner goes; `fromBase` is 0 for first, 1 for second and 2 for third.
bool ShouldAttemptSteal(const Dugout& dugout, const PlayerRef& runner, const PlayerRef& pitcher,
                        float catcherDefense, int inning, int outs, int scoreDiff, int fromBase);

/// Whether the batter gives himself up to move the runners.
bool ShouldAttemptBunt(const Dugout& dugout, const PlayerRef& batter, const PlayerRef& first,
                       const PlayerRef& second, const PlayerRef& third, int inning, int outs,
                       int scoreDiff);

/// The bench's advice to a manager who makes the calls himself.
Recommendation BuildDirectGameRecommendation(int teamId, const PlayerRef& pitcher,
                                             const PlayerRef& runnerOnFirst, int inning, int outs,
                                             int scoreDiff);

}  // namespace GameManagementAIService
