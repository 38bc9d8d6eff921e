/*
 * Turns a player's attributes into overalls, each a weighted mean on the same scale as the
 * ratings. The batter's figure is built in two steps, first fielding, running and batting parts,
 * then a blend chosen by position, while the pitcher's is one plain mean. `ComputeOveralls` gives
 * all four; `RoleOverall` works out just the one his role needs.
 */
#include "data/records/overalls.h"

namespace {

float PitchingOverall(const PlayerStats& s) {
    const int pitchingSum = s.control + s.stuff + s.breaking + s.pickoff + s.focus +
                            s.competitiveness + s.gameManagement + s.stamina + s.arm;
    return static_cast<float>(pitchingSum / 9.0);
}

/// What a batter's overall is made of.
struct BatterParts {
    float fielding;
    float running;
    float batting;
};

BatterParts PartsOf(const PlayerStats& s) {
    // Each divisor is the sum of its weights, such as 1.15 + 4 = 5.15 for fielding, so a player
    // with 70 everywhere gets 70. Change a weight and its divisor together.
    return {
        .fielding = (s.defense * 1.15f + s.throwing + s.reflexes + s.arm + s.agility) / 5.15f,
        .running = (s.judgement * 0.5f + (s.speed * 1.2f + s.agility + s.stamina)) / 3.7f,
        .batting = (s.contact * 1.12f + s.power * 1.12f + s.eye * 1.05f + s.focus + s.judgement +
                    s.clutch) /
                   6.29f,
    };
}

/// The parts weighed as his position asks.
float BatterOverall(const PlayerData& player, const BatterParts& parts) {
    // The weights of each branch add up to 1, the catcher's 0.24 for catching included.
    const auto& [fielding, running, batting] = parts;
    if (player.position == Positions::kCatcher)
        return running * 0.04f +
               (batting * 0.5f + fielding * 0.22f + player.stats.catching * 0.24f);
    if (player.position == Positions::kShortstop || player.position == Positions::kCenterField)
        return batting * 0.54f + fielding * 0.32f + running * 0.14f;
    if (player.position == Positions::kDesignatedHitter) return batting * 0.95f + running * 0.05f;
    return batting * 0.66f + fielding * 0.22f + running * 0.12f;
}

}  // namespace

Overalls ComputeOveralls(const PlayerData& player) {
    const BatterParts parts = PartsOf(player.stats);
    return {.batter = BatterOverall(player, parts),
            .pitcher = PitchingOverall(player.stats),
            .fielding = parts.fielding,
            .runner = parts.running};
}

float RoleOverall(const PlayerData& player) {
    return player.IsPitcher() ? PitchingOverall(player.stats)
                              : BatterOverall(player, PartsOf(player.stats));
}
