#pragma once

#include <string>
#include <string_view>

#include "data/records/player_data.h"

/// Batters learn a starter as they see more of him.
namespace TimesThroughOrder {

inline constexpr int kLineupSize = 9;
inline constexpr float kPenaltyPerTurn = 2.6f;
inline constexpr float kMaximumTurns = 3.0f;

/// Which time through the order this is, from 1 to 3 with fractions.
float Turn(int battersFaced);
/// The rating points a starter has lost by now; relievers lose none.
float Penalty(const PlayerRef& pitcher, int battersFaced);

}  // namespace TimesThroughOrder

/// Batters do better against a pitcher of the other hand.
namespace PlatoonMatchup {

inline constexpr float kContactSwing = 3.4f;
inline constexpr float kPowerSwing = 2.8f;
inline constexpr float kLeftHandedBatterBias = 1.25f;

/// The hand trimmed and in capitals.
std::string Normalize(std::string_view hand);
/// Positive when the hands favour the batter, 0 when either is unknown.
float Advantage(const PlayerRef& batter, const PlayerRef& pitcher);
/// The rating points that an advantage adds to the batter's contact.
constexpr float ContactShift(float advantage) {
    return advantage * kContactSwing;
}
/// The rating points that an advantage adds to the batter's power.
constexpr float PowerShift(float advantage) {
    return advantage * kPowerSwing;
}

}  // namespace PlatoonMatchup
