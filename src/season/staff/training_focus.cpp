#include "season/staff/training_focus.h"

#include <cstdint>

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
    // A focus of the other kind sorts after all of his own. Kind and rating make one number, and
    // the names are compared only on a tie: every player's day asks.
    const auto weakness = [&](const TrainingFocus& focus) {
        return (std::int64_t{focus.forPitchers != pitcher} << 32) + player.stats.*focus.stat;
    };
    const TrainingFocus* weakest = &kTrainingFocuses.front();
    std::int64_t weakestWeakness = weakness(*weakest);
    for (const TrainingFocus& focus : kTrainingFocuses) {
        const std::int64_t focusWeakness = weakness(focus);
        if (focusWeakness < weakestWeakness ||
            (focusWeakness == weakestWeakness && focus.key < weakest->key)) {
            weakest = &focus;
            weakestWeakness = focusWeakness;
        }
    }
    return weakest->key;
}

}  // namespace CoachAIService
