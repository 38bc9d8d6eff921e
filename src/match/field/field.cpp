/*
 * Puts a batter at the plate under a fresh marker id, turns him into a runner when play starts,
 * and steps everybody on.
 */
#include "match/field/field.h"

void Field::PlaceBatter(const PlayerRef& player, int responsiblePitcherId) {
    batter = Runner{.markerId = ++lastMarkerId,
                    .player = player,
                    .position = FieldAnchors::kBatter,
                    .responsiblePitcherId = responsiblePitcherId};
}

// Needs a placed batter. He goes in last, where `LivePlay::BatterRunner` looks for him.
void Field::StartPlayWithBatter() {
    runners = bases.TakeRunnersOffBases();
    runners.emplace_back(*batter, Base::kBattersBox).MarkForcedAdvance();
    batter.reset();
}

void Field::StepPlayers() {
    defense.StepFielders(kStepSeconds);
    StepRunners(runners, kStepSeconds);
}
