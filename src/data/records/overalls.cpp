#include "data/records/overalls.h"

Overalls ComputeOveralls(const PlayerData& player) {
    const PlayerStats& s = player.stats;
    const int pitchingSum = s.control + s.stuff + s.breaking + s.pickoff + s.focus +
                            s.competitiveness + s.gameManagement + s.stamina + s.arm;
    const float fielding =
        (s.defense * 1.15f + s.throwing + s.reflexes + s.arm + s.agility) / 5.15f;
    const float running = (s.judgement * 0.5f + (s.speed * 1.2f + s.agility + s.stamina)) / 3.7f;
    const float batting =
        (s.contact * 1.12f + s.power * 1.12f + s.eye * 1.05f + s.focus + s.judgement + s.clutch) /
        6.29f;

    Overalls overalls{
        .pitcher = static_cast<float>(pitchingSum / 9.0), .fielding = fielding, .runner = running};
    if (player.position == Positions::kCatcher) {
        overalls.batter =
            running * 0.04f + (batting * 0.5f + fielding * 0.22f + s.catching * 0.24f);
    } else if (player.position == Positions::kShortstop ||
               player.position == Positions::kCenterField) {
        overalls.batter = batting * 0.54f + fielding * 0.32f + running * 0.14f;
    } else if (player.position == Positions::kDesignatedHitter) {
        overalls.batter = batting * 0.95f + running * 0.05f;
    } else {
        overalls.batter = batting * 0.66f + fielding * 0.22f + running * 0.12f;
    }
    return overalls;
}
