#include "season/staff/training_focus.h"

#include <algorithm>
#include <tuple>

#include "core/lists.h"

namespace CoachAIService {

const TrainingFocus& TrainingFocusFor(std::string_view key) {
    // Every player's day asks several times; the length and first letter tell most keys apart
    // before any text is compared.
    for (const TrainingFocus& focus : kTrainingFocuses) {
        if (focus.key.size() == key.size() && focus.key.front() == key.front() && focus.key == key)
            return focus;
    }
    return TrainingFocusFor(kFallbackFocus);
}

std::string TrainingLabel(std::string_view key) {
    const TrainingFocus& focus = TrainingFocusFor(key);
    return std::string(focus.key == key ? focus.label : "기본기");
}

std::string TrainingCoachRole(std::string_view key) {
    return std::string(TrainingFocusFor(key).coachRoles.front());
}

int TrainingStat(const PlayerData& player, std::string_view key) {
    return player.stats.*TrainingFocusFor(key).stat;
}

std::string_view PickTrainingFocus(const PlayerData& player) {
    const bool pitcher = player.IsPitcher();
    // Ties go by name, not by table order as a new record's focus: one rule would change careers.
    // A focus of the other kind sorts after all of his own.
    const auto weakness = [&](const TrainingFocus& focus) {
        return std::tuple(focus.forPitchers != pitcher, player.stats.*focus.stat, focus.key);
    };
    // Written out, as every player's day asks: the first of the weakest, as `MinBy` would give.
    const TrainingFocus* weakest = &kTrainingFocuses.front();
    for (const TrainingFocus& focus : kTrainingFocuses) {
        if (weakness(focus) < weakness(*weakest)) weakest = &focus;
    }
    return weakest->key;
}

}  // namespace CoachAIService
