/*
 * Keeps who is throwing, in the order they started, apart from how warm each pitcher is, stored by
 * player id. Losing a mound therefore does not cost a pitcher his readiness; only Remove clears
 * both.
 */
#include "match/live/bullpen_warmup.h"

#include "core/lists.h"
#include "core/numbers.h"

namespace {

constexpr int kBullpenMounds = 2;
constexpr float kFirstTossReadiness = 0.08f;

}  // namespace

float BullpenWarmup::BullpenReadiness(const PlayerRef& pitcher) const {
    const auto found = pitcher ? readiness_.find(pitcher->id) : readiness_.end();
    return found == readiness_.end() ? 0.0f : found->second;
}

void BullpenWarmup::StartBullpenWarmup(const PlayerRef& pitcher) {
    AddUnique(warming_, pitcher);
    if (Count(warming_) > kBullpenMounds) {
        warming_.erase(warming_.begin());
    }
    // Leaves an existing value alone, so a pitcher who starts again goes on from where he was.
    readiness_.try_emplace(pitcher->id, kFirstTossReadiness);
}

void BullpenWarmup::AdvanceBullpenWarmup() {
    for (const PlayerRef& pitcher : warming_) {
        const float condition =
            pitcher->condition > 0 ? Clamp01(pitcher->condition / 100.0f) : 0.7f;
        float& readiness = readiness_[pitcher->id];
        // At condition 80 the gain is 0.099 a pitch, so from 0.08 he is fully ready after ten.
        readiness = Clamp01(readiness + 0.075f + 0.03f * condition);
    }
}

void BullpenWarmup::Remove(const PlayerRef& pitcher) {
    std::erase(warming_, pitcher);
    readiness_.erase(pitcher->id);
}

std::vector<RelieverReadiness> BullpenWarmup::WithReadiness(
    const RefList<PlayerData>& pitchers) const {
    return Map(pitchers, [this](const PlayerRef& pitcher) {
        return RelieverReadiness{pitcher, BullpenReadiness(pitcher)};
    });
}
