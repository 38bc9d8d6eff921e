/*
 * Works out from the saved season how large a draft is, how far it has come and which picks wait
 * for the user. Whether a draft is open is not stored as such: it follows from the lists of opened
 * and completed years. Nothing is changed here, so each answer is as current as those lists.
 */
#include "career/draft/draft_state.h"

#include "core/lists.h"
#include "core/numbers.h"
#include "data/league_catalog.h"
#include "season/league.h"
#include "season/list_index.h"
#include "season/season_state.h"

#include <algorithm>
#include <tuple>

namespace SeasonSimulationStore {
namespace {

// The season keeps the records of all years together; these find one year's. They last as long as
// the program, while the list to search is handed in with each call.
ListIndex<DraftProspectRecord, &DraftProspectRecord::year> prospectsByYear;
ListIndex<DraftPickRecord, &DraftPickRecord::year> picksByYear;

}  // namespace

int DraftRoundCount() {
    // At least one round keeps the range in ClampToDraftRound valid.
    return std::max(1, LeagueSetupCatalog::ActiveLeague().draftRounds);
}

int DraftPickCount() {
    return DraftRoundCount() * LeagueTeamCount();
}

int ClampToDraftRound(int round) {
    return Clamp(round, 1, DraftRoundCount());
}

int DraftRoundOfPick(int pickNumber) {
    // With ten clubs, pick 10 gives 9 / 10 + 1 = 1 and pick 11 gives 2. In a draft of ten rounds,
    // pick 101 would give 11 and is held at 10.
    return ClampToDraftRound((pickNumber - 1) / LeagueTeamCount() + 1);
}

bool IsDraftCompleted(int year) {
    return Contains(State().completedDraftYears, year);
}

int ActiveDraftYear() {
    int latest = 0;
    for (const int year : State().processedDraftYears) {
        // With 2025 and 2026 opened and 2025 completed, the answer is 2026.
        if (!IsDraftCompleted(year)) latest = std::max(latest, year);
    }
    return latest;
}

RefList<DraftProspectRecord> DraftProspectsForYear(int year) {
    return SortedBy(prospectsByYear.All(State().draftProspects, year), [](const auto& prospect) {
        // False sorts before true, which puts the undrafted first. Rounds rise, while potential
        // and overall fall: in round 1, potential 82 stands before 78.
        return std::tuple(prospect->drafted, prospect->projectedRound,
                          Descending(prospect->potentialHint),
                          Descending(prospect->player->GetCurrentOverallRating()));
    });
}

RefList<DraftProspectRecord> UndraftedProspects(int year) {
    return Filter(prospectsByYear.All(State().draftProspects, year),
                  [](const auto& prospect) { return !prospect->drafted; });
}

RefList<DraftPickRecord> DraftPicksForYear(int year) {
    return SortedBy(picksByYear.All(State().draftPicks, year), &DraftPickRecord::pick);
}

int DraftPicksMade(int year) {
    return picksByYear.Count(State().draftPicks, year);
}

RefList<DraftPendingPickRecord> PendingUserDraftPicks(int teamId) {
    const auto waiting = Filter(State().draftPendingPicks, [teamId](const auto& pending) {
        // A completed year rules out its picks even if one was never settled itself.
        return pending->teamId == teamId && !pending->completed && !IsDraftCompleted(pending->year);
    });
    return SortedBy(waiting, [](const auto& pending) {
        return std::tuple(pending->year, pending->round, pending->pick);
    });
}

bool HasPendingUserDraft(int teamId) {
    return !PendingUserDraftPicks(teamId).empty();
}

}  // namespace SeasonSimulationStore
