#include "engine/game/bench.h"

#include "core/lists.h"
#include "engine/ratings/player_scores.h"

PlayerRef Bench::BestBat() const {
    if (!bestBat_) {
        bestBat_ = MaxBy(players_, [](const PlayerRef& reserve) {
            return SeasonSimulationStore::HitterScore(*reserve);
        });
    }
    return *bestBat_;
}

void Bench::Remove(const PlayerRef& player) {
    std::erase(players_, player);
    bestBat_.reset();
}
