/*
 * Builds a year's draft class, ranks it by scouting value to project rounds, and stores it with
 * reports and news. The pool and the ranked board are two orders of the same records, so a round
 * written through the board also appears in the pool that is stored.
 */
#include "career/draft/prospects/prospect_pool.h"

#include "career/draft/draft_board.h"
#include "career/draft/draft_reports.h"
#include "career/draft/draft_state.h"
#include "career/draft/prospects/prospect_profile.h"
#include "core/lists.h"
#include "season/league.h"
#include "season/season_state.h"

#include <tuple>

namespace SeasonSimulationStore {
namespace {

/// The pool is larger than the draft, so that even the last pick is a choice.
constexpr int kSpareProspectsPerClub = 3;

RefList<DraftProspectRecord> ScoutingBoard(const RefList<DraftProspectRecord>& pool) {
    return SortedBy(pool, [](const Ref<DraftProspectRecord>& prospect) {
        // Position and name break ties in value.
        return std::tuple(Descending(DraftBoardValue(*prospect)), prospect->player->position,
                          prospect->player->name);
    });
}

}  // namespace

void GenerateDraftPool(int year, DateTime poolDate) {
    SeasonState& state = State();
    // The year is marked as done before the work, so a second call returns without touching
    // prospects or news.
    if (!AddUnique(state.processedDraftPoolYears, year)) return;

    RefList<DraftProspectRecord> pool;
    // Ten clubs add 30 prospects beyond the number of picks.
    const int poolSize = DraftPickCount() + kSpareProspectsPerClub * LeagueTeamCount();
    for (int index = 0; index < poolSize; ++index) pool.push_back(CreateDraftProspect(year, index));

    const RefList<DraftProspectRecord> board = ScoutingBoard(pool);
    for (int place = 0; place < poolSize; ++place) {
        board[place]->projectedRound = DraftRoundOfPick(place + 1);
    }

    // Clears this year's earlier entries so that the new pool replaces them; other years stay.
    std::erase_if(state.draftProspects,
                  [year](const auto& prospect) { return prospect->year == year; });
    Append(state.draftProspects, pool);
    AddDraftScoutPreviewReports(year, board, poolDate);
    AddDraftPoolNews(year, board, poolDate);
}

}  // namespace SeasonSimulationStore
