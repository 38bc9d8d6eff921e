#include "season/health/availability.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "core/lists.h"
#include "season/calendar/looking_ahead.h"
#include "season/clock.h"
#include "season/health/medical_decisions.h"
#include "season/league.h"
#include "season/list_index.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

/// Tells which entries of a list may have run out: all of them on a new day, else those added since
/// the list was last looked at. A loaded career, or anything else that changes a list otherwise
/// than by adding to its end, counts as a new day.
template <typename Record>
class ExpiryWatch {
public:
    /// The index of the first entry to check on the day `dayIndex`; the list's length when there
    /// is none.
    std::size_t FirstUnchecked(const RefList<Record>& list, int dayIndex) {
        const std::size_t known = watch_.CatchUp(list);
        const bool newDay = dayIndex_ != dayIndex;
        dayIndex_ = dayIndex;
        return newDay ? 0 : known;
    }

    /// Takes the list as checked, so that what was cleared from it is not seen as a change.
    void Checked(const RefList<Record>& list) { watch_.CatchUp(list); }

private:
    ListWatch<Ref<Record>> watch_;
    int dayIndex_ = -1;
};

ListIndex<PlayerInjuryRecord, &PlayerInjuryRecord::playerId> injuriesByPlayer;
ListIndex<PlayerAvailabilityLock, &PlayerAvailabilityLock::playerId> locksByPlayer;
ExpiryWatch<PlayerInjuryRecord> injuryExpiry;
ExpiryWatch<PlayerAvailabilityLock> lockExpiry;

void LockUntilTomorrow(int playerId, std::string_view reason) {
    RefList<PlayerAvailabilityLock>& locks = State().playerLocks;
    Ref<PlayerAvailabilityLock> lock = locksByPlayer.First(locks, playerId);
    if (!lock) lock = locks.emplace_back(MakeRef(PlayerAvailabilityLock{.playerId = playerId}));
    lock->unlockDateKey = TomorrowKey();
    lock->reason = reason;
}

void ApplyMedicalReturnDecision(const PlayerInjuryRecord& injury) {
    const PlayerRef player = FindPlayerById(injury.playerId);
    if (!player) return;
    const ReturnDecision decision = MedicalAIService::DecideReturn(injury.teamId, *player, injury);
    player->condition = std::max(player->condition, decision.conditionAfterReturn);
    if (decision.observeOneDay) LockUntilTomorrow(player->id, lock_reason::kMedicalObservation);
}

/// Whether what ends on that date still holds on the day.
bool RunsOn(std::string_view endDateKey, DateTime day) {
    return DaysBetween(day, DateTime::FromKey(endDateKey)) > 0;
}

/// Whether an injury that is not over today still keeps the player out on that day, today or
/// later: on the day of his return, as long as his medical staff will have him watched then.
bool IsInjuredOn(const PlayerInjuryRecord& injury, DateTime day) {
    if (RunsOn(injury.returnDateKey, day)) return true;
    if (DaysBetween(day, DateTime::FromKey(injury.returnDateKey)) < 0) return false;
    const PlayerRef player = FindPlayerById(injury.playerId);
    return player && MedicalAIService::DecideReturn(injury.teamId, *player, injury).observeOneDay;
}

bool IsOver(const Ref<PlayerInjuryRecord>& injury) {
    return injury->playerId <= 0 || DaysUntil(injury->returnDateKey) == 0;
}

/// Ends the injuries from `first` on that are over. A return date never changes, so an injury that
/// was not over earlier in the day is not over now.
void ClearExpiredInjuriesFrom(std::size_t first) {
    RefList<PlayerInjuryRecord>& injuries = State().injuries;
    RefList<PlayerInjuryRecord> over;
    std::copy_if(injuries.begin() + static_cast<std::ptrdiff_t>(first), injuries.end(),
                 std::back_inserter(over), IsOver);
    if (over.empty()) return;
    for (const Ref<PlayerInjuryRecord>& injury : over) ApplyMedicalReturnDecision(*injury);
    std::erase_if(injuries, [&](const auto& injury) { return Contains(over, injury); });
}

const RefList<PlayerInjuryRecord>& ActiveInjuries() {
    // Asked for every player several times a day: the season is looked up once.
    SeasonState& state = State();
    RefList<PlayerInjuryRecord>& injuries = state.injuries;
    if (const std::size_t first = injuryExpiry.FirstUnchecked(injuries, state.dayIndex);
        first < injuries.size()) {
        ClearExpiredInjuriesFrom(first);
        injuryExpiry.Checked(injuries);
    }
    return injuries;
}

const RefList<PlayerAvailabilityLock>& ActiveLocks() {
    // A lock's date can be moved, so all of them are checked.
    const SeasonState& state = State();
    const RefList<PlayerAvailabilityLock>& locks = state.playerLocks;
    if (lockExpiry.FirstUnchecked(locks, state.dayIndex) < locks.size()) ClearExpiredPlayerLocks();
    return locks;
}

}  // namespace

void LockPlayerForTransferToday(int playerId) {
    if (playerId <= 0) return;
    LockUntilTomorrow(playerId, lock_reason::kTrade);
    Save();
}

bool IsPlayerLockedForCurrentGame(int playerId) {
    if (playerId <= 0) return false;
    // What has not run out holds today; a later day asks when it runs out.
    const bool today = DaysLookedAhead() == 0;
    // Injuries first: one that ends today may leave a lock behind.
    const Ref<PlayerInjuryRecord> injury = GetActiveInjury(playerId);
    if (injury && (today || IsInjuredOn(*injury, ChoosingDay()))) return true;
    const RefList<PlayerAvailabilityLock>& locks = ActiveLocks();
    if (!locksByPlayer.Contains(locks, playerId)) return false;
    if (today) return true;
    const DateTime day = ChoosingDay();
    return Any(locksByPlayer.All(locks, playerId),
               [&](const auto& lock) { return RunsOn(lock->unlockDateKey, day); });
}

Ref<PlayerInjuryRecord> GetActiveInjury(int playerId) {
    return TodaysInjuries().Of(playerId);
}

TodaysInjuries::TodaysInjuries() : injuries_(ActiveInjuries()) {}

Ref<PlayerInjuryRecord> TodaysInjuries::Of(int playerId) const {
    return injuriesByPlayer.First(injuries_, playerId);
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
    ClearExpiredInjuriesFrom(0);
}

}  // namespace SeasonSimulationStore
