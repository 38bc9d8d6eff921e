/*
 * Works out which draft pick comes next and who makes it, and builds the turn state and notices
 * from that. A pick already on hold for the user is served first; only when none waits is the next
 * slot derived from the number of picks made, the draft order and the ownership records. Asking
 * has effects: it can close a finished draft, put the user's pick on hold and post news, and the
 * yes/no and text queries built on `CurrentDraftTurn` share them.
 */
#include "career/draft/draft_turns.h"

#include "career/draft/draft_day.h"
#include "career/draft/draft_reports.h"
#include "career/draft/draft_state.h"
#include "career/draft/pick_order.h"
#include "career/draft/pick_ownership.h"
#include "core/lists.h"
#include "core/text.h"
#include "season/clock.h"
#include "season/league.h"
#include "season/season_state.h"
#include "season/staff/coach_duties.h"

#include <fmt/format.h>

namespace SeasonSimulationStore {
namespace {

// The turn is the user's only if his club now owns the slot and its coach may not make draft picks
// by himself; with that duty handed over, even his own club's slot counts as automatic.
DraftTurnState BuildDraftTurn(const DraftPendingPickRecord& slot, int selectedTeamId) {
    return {
        .year = slot.year,
        .round = slot.round,
        .pick = slot.pick,
        .originalTeamId = slot.originalTeamId,
        .teamId = slot.teamId,
        .isUserPick = slot.teamId == selectedTeamId &&
                      !CoachDutyService::CanCoachAutoManage(slot.teamId, duty_key::kDraftPick),
        .teamName = TeamName(slot.teamId),
        .originalTeamName = TeamName(slot.originalTeamId),
    };
}

DraftPendingPickRecord NextSlot(int year, const std::vector<int>& order) {
    // The next pick is one past those made: after 12 picks it is number 13, which in an order of
    // ten clubs falls to the third club again. The owner comes last, because ownership is filed
    // under the original club and the round.
    DraftPendingPickRecord slot{.year = year, .pick = DraftPicksMade(year) + 1};
    slot.round = DraftRoundOfPick(slot.pick);
    slot.originalTeamId = OriginalTeamForDraftPick(order, slot.pick);
    slot.teamId = DraftPickOwner(year, slot.originalTeamId, slot.round);
    return slot;
}

/// Puts the slot on hold; false when it has been before.
bool AddPendingDraftPick(const DraftPendingPickRecord& slot) {
    RefList<DraftPendingPickRecord>& held = State().draftPendingPicks;
    const bool known = Any(held, [&slot](const auto& pending) {
        return pending->year == slot.year && pending->pick == slot.pick &&
               pending->teamId == slot.teamId;
    });
    if (!known) held.push_back(MakeRef(slot));
    return !known;
}

}  // namespace

std::optional<DraftTurnState> CurrentDraftTurn(int selectedTeamId) {
    const RefList<DraftPendingPickRecord> waiting = PendingUserDraftPicks(selectedTeamId);
    // A held pick is returned before the active year is even looked at, so it stays answerable
    // whatever the live draft is doing.
    if (!waiting.empty()) return BuildDraftTurn(*waiting.front(), selectedTeamId);

    const int year = ActiveDraftYear();
    if (year == 0) return std::nullopt;
    return DraftTurnForYear(year, selectedTeamId, true);
}

DraftTurnState DraftTurnForYear(int year, int selectedTeamId, bool createUserPending) {
    return DraftTurnForYear(year, selectedTeamId, createUserPending, DraftOrder(year));
}

DraftTurnState DraftTurnForYear(int year, int selectedTeamId, bool createUserPending,
                                const std::vector<int>& order) {
    // This has to come before `NextSlot`, which would otherwise produce a slot beyond the last
    // pick.
    if (DraftPicksMade(year) >= DraftPickCount()) {
        CompleteDraftIfFinished(year, Today());
        return {.year = year, .isComplete = true};
    }
    const DraftPendingPickRecord slot = NextSlot(year, order);
    DraftTurnState turn = BuildDraftTurn(slot, selectedTeamId);
    if (turn.isUserPick && createUserPending) {
        // The news depends on the slot being newly held, so repeated queries do not post it again,
        // while its visibility is ensured on each of them.
        if (AddPendingDraftPick(slot)) AddPendingDraftParticipationNews(year, Today());
        EnsureDraftDecisionNewsVisible();
    }
    return turn;
}

bool HasActiveDraftForBroadcast(int selectedTeamId) {
    const std::optional<DraftTurnState> turn = CurrentDraftTurn(selectedTeamId);
    return turn && !turn->isComplete;
}

std::string DraftDecisionBlockText(int selectedTeamId) {
    const std::optional<DraftTurnState> turn = CurrentDraftTurn(selectedTeamId);
    if (!turn || turn->isComplete) return "진행해야 할 드래프트 응답이 없습니다.";
    return fmt::format(
        "{}년 신인 드래프트 응답이 필요합니다. 뉴스의 응답필요 버튼으로 지명에 참여하거나 코치에게 "
        "넘겨야 일정 진행이 가능합니다.",
        turn->year);
}

std::string PendingUserDraftText(int teamId) {
    // Sorting by pick number lists the rounds in picking order; the year shown is that of the
    // first record.
    const auto waiting = SortedBy(PendingUserDraftPicks(teamId), &DraftPendingPickRecord::pick);
    if (waiting.empty()) return "진행할 드래프트 지명이 없습니다.";
    const auto rounds =
        Map(waiting, [](const auto& pending) { return fmt::format("{}R", pending->round); });
    return fmt::format("{}년 드래프트 보류 픽 {}개: {}", waiting.front()->year, waiting.size(),
                       Join(rounds, ", "));
}

}  // namespace SeasonSimulationStore
