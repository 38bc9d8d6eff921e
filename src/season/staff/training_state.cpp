/*
 * Keeps the training records of the season state: finds a player's record by id, or makes one on
 * first request, and reads his fatigue from it. A new record starts on his weakest worthwhile
 * focus, or on the fallback focus and team 0 when no player has that id.
 */
#include "season/staff/training_state.h"

#include <algorithm>
#include <utility>

#include "core/lists.h"
#include "season/league.h"
#include "season/list_index.h"
#include "season/season_state.h"
#include "season/staff/training_focus.h"

namespace SeasonSimulationStore {
namespace {

ListIndex<PlayerTrainingRecord, &PlayerTrainingRecord::playerId> trainingByPlayer;

Ref<PlayerTrainingRecord> NewTrainingRecord(int playerId) {
    const PlayerRef player = FindPlayerById(playerId);
    auto record = MakeRef<PlayerTrainingRecord>();
    record->playerId = playerId;
    record->teamId = player ? player->team_id.Value() : 0;
    // This resolves to the pick in this namespace: a batter whose contact and agility tie as
    // weakest starts on contact, not agility.
    record->focusStat = player ? PickTrainingFocus(*player) : CoachAIService::kFallbackFocus;
    record->aiDecision = "분석코치 초기 배정";
    return record;
}

}  // namespace

std::string_view PickTrainingFocus(const PlayerData& player) {
    // Ties go by table order, not by name as the coaches' pick: one rule would change careers.
    return CoachAIService::WeakestFocusInTableOrder(player).key;
}

Ref<PlayerTrainingRecord> GetTrainingRecord(int playerId) {
    if (playerId <= 0) {
        return nullptr;
    }
    RefList<PlayerTrainingRecord>& training = State().training;
    if (auto record = trainingByPlayer.First(training, playerId)) {
        return record;
    }
    return training.emplace_back(NewTrainingRecord(playerId));
}

// Asking can append a record to the season state.
float TrainingFatiguePercent(const PlayerData& player) {
    return TrainingFatiguePercent(GetTrainingRecord(player.id).get());
}

// No record counts as rested; a stored 130 reads as 100.
float TrainingFatiguePercent(const PlayerTrainingRecord* record) {
    return record ? std::clamp(record->fatigue, 0.0f, 100.0f) : 0.0f;
}

}  // namespace SeasonSimulationStore
