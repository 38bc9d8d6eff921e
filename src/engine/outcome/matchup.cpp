/*
 * Turns the batters a starter has faced and the hands of both players into numbers that the plate
 * appearance odds add to the batter's edge.
 */
#include "engine/outcome/matchup.h"

#include "core/numbers.h"
#include "core/text.h"
#include "data/records/positions.h"

namespace TimesThroughOrder {

float Turn(int battersFaced) {
    // No batters faced gives 1, 9 give 2, and from 18 on it stays at 3, so the penalty peaks at
    // 5.2 points.
    return Clamp(1.0f + static_cast<float>(battersFaced) / kLineupSize, 1.0f, kMaximumTurns);
}

float Penalty(const PlayerRef& pitcher, int battersFaced) {
    if (!pitcher || pitcher->position != Positions::kStarter) return 0.0f;
    return (Turn(battersFaced) - 1.0f) * kPenaltyPerTurn;
}

}  // namespace TimesThroughOrder

namespace PlatoonMatchup {

std::string Normalize(std::string_view hand) {
    // Asked twice in every plate appearance, and nearly every hand is well-formed already.
    if (hand == Hands::kRight || hand == Hands::kLeft) return std::string(hand);
    return ToUpper(Trim(hand));
}

float Advantage(const PlayerRef& batter, const PlayerRef& pitcher) {
    if (!batter || !pitcher) return 0.0f;
    const std::string bats = Normalize(batter->bat_hand);
    const std::string throws = Normalize(pitcher->throw_hand);
    if (bats.empty() || throws.empty()) return 0.0f;
    if (bats == Hands::kSwitch) return 1.0f;
    // A left-handed batter gains 1.25 against a right-hander and loses 1.25 against a left-hander.
    const float magnitude = bats == Hands::kLeft ? kLeftHandedBatterBias : 1.0f;
    return bats == throws ? -magnitude : magnitude;
}

}  // namespace PlatoonMatchup
