#pragma once

#include "season/records/draft_records.h"

#include <optional>
#include <string>
#include <vector>

namespace SeasonSimulationStore {

/// Who is on the clock; nothing when no draft is open. When that is the user, his pick is put on
/// hold and reported, once.
std::optional<DraftTurnState> CurrentDraftTurn(int selectedTeamId);

/// The year's next pick, or a complete turn, which also closes the draft.
DraftTurnState DraftTurnForYear(int year, int selectedTeamId, bool createUserPending);

/// The same, with the year's `DraftOrder` worked out by the caller.
DraftTurnState DraftTurnForYear(int year, int selectedTeamId, bool createUserPending,
                                const std::vector<int>& order);

/// Whether a pick is on the clock.
bool HasActiveDraftForBroadcast(int selectedTeamId);

/// The notice that says why the calendar will not advance.
std::string DraftDecisionBlockText(int selectedTeamId);

/// "2026년 드래프트 보류 픽 2개: 1R, 3R".
std::string PendingUserDraftText(int teamId);

}  // namespace SeasonSimulationStore
