#include "season/health/availability.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/lists.h"
#include "season/clock.h"
#include "season/health/medical_decisions.h"
#include "season/league.h"
#include "season/list_index.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

/// Tells when a list may hold entries that have run out: on a new day, or after it has changed.
template <typename Record>
class ExpiryWatch {
public:
    bool IsDue(const RefList<Record>& list) {
        const bool changed = watch_.CatchUp(list) < list.size();
        const bool newDay = dayIndex_ != State().dayIndex;
        dayIndex_ = State().dayIndex;
        return changed || newDay;
    }

private:
    ListWatch<Ref<Record>> watch_;
    int dayIndex_ = -1;
};

ListIndex<PlayerInjuryRecord, &PlayerInjuryRecord::playerId> injuriesByPlayer;
ListIndex<PlayerAvailabilityLock, &PlayerAvailabilityLock::playerId> locksByPlayer;
ExpiryWatch<PlayerInjuryRecord> injuryExpiry;
ExpiryWatch<PlayerAvailabilityLock> lockExpiry;

const RefList<PlayerInjuryRecord>& ActiveInjuries() {
    if (injuryExpiry.IsDue(State().injuries)) ClearExpiredInjuries();
    return State().injuries;
}

const RefList<PlayerAvailabilityLock>& ActiveLocks() {
    if (lockExpiry.IsDue(State().playerLocks)) ClearExpiredPlayerLocks();
    return State().playerLocks;
}

void LockUntilTomorrow(int playerId, std::string_view reason) {
    RefList<PlayerAvailabilityLock>& locks = State().playerLocks;
    Ref<PlayerAvailabilityLock> lock = locksByPlayer.First(locks, playerId);
    if (!lock) lock = locks.emplace_back(MakeRef(PlayerAvailabilityLock{.playerId = playerId}));
    lock->unlockDateKey = Today().AddDays(1).Key();
    lock->reason = reason;
}

void ApplyMedicalReturnDecision(const PlayerInjuryRecord& injury) {
    const PlayerRef player = FindPlayerById(injury.playerId);
    if (!player) return;
    const ReturnDecision decision = MedicalAIService::DecideReturn(injury.teamId, *player, injury);
    player->condition = std::max(player->condition, decision.conditionAfterReturn);
    if (decision.observeOneDay) LockUntilTomorrow(player->id, lock_reason::kMedicalObservation);
}

}  // namespace

void LockPlayerForTransferToday(int playerId) {
    if (playerId <= 0) return;
    LockUntilTomorrow(playerId, lock_reason::kTrade);
    Save();
}

bool IsPlayerLockedForCurrentGame(int playerId) {
    // Injuries first: one that ends today may leave a lock behind.
    return playerId > 0 &&
           (GetActiveInjury(playerId) || locksByPlayer.Contains(ActiveLocks(), playerId));
}

Ref<PlayerInjuryRecord> GetActiveInjury(int playerId) {
    return injuriesByPlayer.First(ActiveInjuries(), playerId);
}

RefList<PlayerInjuryRecord> ActiveInjuriesForTeam(int teamId) {
    const auto injuries =
        Filter(ActiveInjuries(), [&](const auto& injury) { return injury->teamId == teamId; });
    return SortedByDescending(injuries, &PlayerInjuryRecord::returnDateKey);
}

RefList<PlayerInjuryRecord> InjuriesForDate(DateTime date, int homeTeamId, int awayTeamId) {
    const std::string dateKey = date.Key();
    return Filter(State().injuries, [&](const auto& injury) {
        return injury->startDateKey == dateKey &&
               (injury->teamId == homeTeamId || injury->teamId == awayTeamId);
    });
}

int InjuryDaysRemaining(int playerId) {
    const Ref<PlayerInjuryRecord> injury = GetActiveInjury(playerId);
    return injury ? DaysUntil(injury->returnDateKey) : 0;
}

void ClearExpiredPlayerLocks() {
    std::erase_if(State().playerLocks,
                  [](const auto& lock) { return DaysUntil(lock->unlockDateKey) == 0; });
}

void ClearExpiredInjuries() {
    const auto isOver = [](const Ref<PlayerInjuryRecord>& injury) {
        return injury->playerId <= 0 || DaysUntil(injury->returnDateKey) == 0;
    };
    for (const Ref<PlayerInjuryRecord>& injury : Filter(State().injuries, isOver))
        ApplyMedicalReturnDecision(*injury);
    std::erase_if(State().injuries, isOver);
}

}  // namespace SeasonSimulationStore
