/*
 * Answers the training office's questions about one player and lets it send him to rest. Each
 * query fetches the player's record afresh through GetTrainingRecord and has its own answer for
 * when there is none, and the longer texts are put together from the shorter queries.
 * AssignTrainingRest is the one function here that changes a record itself.
 */
#include "career/training/training_status.h"

#include "career/training/training_rates.h"
#include "core/numbers.h"
#include "core/text.h"
#include "season/clock.h"
#include "season/season_state.h"
#include "season/staff/training_focus.h"
#include "season/staff/training_state.h"

#include <fmt/format.h>

#include <algorithm>

namespace SeasonSimulationStore {

float TrainingProgressPercent(const PlayerData& player) {
    const Ref<PlayerTrainingRecord> record = GetTrainingRecord(player.id);
    return record ? Clamp(record->progress, 0.0f, 100.0f) : 0.0f;
}

float TrainingDailyProgressEstimate(const PlayerData& player) {
    const Ref<PlayerTrainingRecord> record = GetTrainingRecord(player.id);
    // The club's staff and settings are looked up anew on each call, which adds up over a long
    // list of players. Rest is not considered: a resting player gets the figure for a day on which
    // he trains.
    return record ? DailyTrainingProgress(player, *record, ClubTraining(player.team_id)) : 0.0f;
}

std::string TrainingFocusLabel(const PlayerData& player) {
    const Ref<PlayerTrainingRecord> record = GetTrainingRecord(player.id);
    // Without a record the focus is picked from the player as he is now.
    return CoachAIService::TrainingLabel(record ? record->focusStat : PickTrainingFocus(player));
}

std::string TrainingIntensityLabel(float intensity) {
    // Each limit belongs to the lower label: 0.55 is still light, 1.05 still normal and 1.3 still
    // raised.
    if (intensity <= 0.0f) return "휴식";
    if (intensity <= 0.55f) return "저강도";
    if (intensity <= 1.05f) return "보통";
    return intensity <= 1.3f ? "강화" : "고강도";
}

std::string TrainingSummaryShortText(const PlayerData& player) {
    const Ref<PlayerTrainingRecord> record = GetTrainingRecord(player.id);
    if (!record) return "훈련 배정 대기";
    return fmt::format("{} 집중 · 강도 {}", TrainingFocusLabel(player),
                       TrainingIntensityLabel(record->intensity));
}

std::string TrainingStatusText(const PlayerData& player) {
    const Ref<PlayerTrainingRecord> record = GetTrainingRecord(player.id);
    if (!record) return "-";
    return fmt::format("{} {}% / 강도 {} / 피로 {}%", TrainingFocusLabel(player),
                       RoundToInt(TrainingProgressPercent(player)),
                       TrainingIntensityLabel(record->intensity),
                       RoundToInt(TrainingFatiguePercent(player)));
}

std::string TrainingAiDecisionText(const PlayerData& player) {
    const Ref<PlayerTrainingRecord> record = GetTrainingRecord(player.id);
    return TextOr(record ? record->aiDecision : "", "분석코치 판단 대기");
}

int TrainingRestDaysRemaining(const PlayerData& player) {
    const Ref<PlayerTrainingRecord> record = GetTrainingRecord(player.id);
    return record ? DaysUntil(record->restUntilDateKey) : 0;
}

void AssignTrainingRest(int playerId, int days) {
    const Ref<PlayerTrainingRecord> record = GetTrainingRecord(playerId);
    if (!record) return;
    // The new date replaces an earlier one, so a shorter rest can cut a longer one short. A
    // request for 0 days becomes 1, one for 10 becomes 7.
    record->restUntilDateKey = Today().AddDays(Clamp(days, 1, 7)).Key();
    // Part of the relief comes at once, before any day of rest has passed: fatigue 30 drops to 22,
    // and 5 drops to 0.
    record->fatigue = std::max(0.0f, record->fatigue - 8.0f);
    Save();
}

}  // namespace SeasonSimulationStore
