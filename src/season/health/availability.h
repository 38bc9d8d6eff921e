#pragma once

#include "core/date_time.h"
#include "core/ref.h"
#include "season/records/health_records.h"

namespace SeasonSimulationStore {

/// Keeps a player who changed clubs today out of today's game, and saves.
void LockPlayerForTransferToday(int playerId);

/// Whether the player is injured or locked on the day of the choice (`ChoosingDay`), today unless
/// a look-ahead lives.
bool IsPlayerLockedForCurrentGame(int playerId);

/// The injury that keeps the player out today, or null.
Ref<PlayerInjuryRecord> GetActiveInjury(int playerId);

/// Today's injuries for a walk over a squad: those that have run out are cleared once, when it
/// begins, and not again for each player. Valid for the day on which it was made.
class TodaysInjuries {
public:
    TodaysInjuries();

    /// As `GetActiveInjury`.
    Ref<PlayerInjuryRecord> Of(int playerId) const;

private:
    const RefList<PlayerInjuryRecord>& injuries_;
};

/// A club's active injuries, the longest remaining absence first.
RefList<PlayerInjuryRecord> ActiveInjuriesForTeam(int teamId);

/// The injuries that players of either club suffered on a date.
RefList<PlayerInjuryRecord> InjuriesForDate(DateTime date, int homeTeamId, int awayTeamId);

/// Days until the player is fit; 0 when he is.
int InjuryDaysRemaining(int playerId);

/// Drops the locks that have run out. The caller saves.
void ClearExpiredPlayerLocks();

/// Ends the injuries whose return date has come, each with the medical staff's return decision.
/// The queries above do this themselves when the date or the list has changed. The caller saves.
void ClearExpiredInjuries();

}  // namespace SeasonSimulationStore
