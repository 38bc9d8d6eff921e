#include "season/staff/training_focus.h"

#include <algorithm>
#include <utility>

namespace CoachAIService {

const TrainingFocus& TrainingFocusFor(std::string_view key) {
    const auto found = std::ranges::find(kTrainingFocuses, key, &TrainingFocus::key);
    return found != kTrainingFocuses.end() ? *found : TrainingFocusFor(kFallbackFocus);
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
    const auto weakness = [&](const TrainingFocus& focus) {
        return std::pair(player.stats.*focus.stat, focus.key);
    };
    const bool pitcher = player.IsPitcher();
    const TrainingFocus* weakest = nullptr;
    for (const TrainingFocus& focus : kTrainingFocuses) {
        if (focus.forPitchers == pitcher && (!weakest || weakness(focus) < weakness(*weakest))) {
            weakest = &focus;
        }
    }
    return weakest->key;
}

}  // namespace CoachAIService
