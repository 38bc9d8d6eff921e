/*
 * Turns a turn of the draft into a recorded pick, chosen either by a club's staff or by the user.
 * Both kinds of choice meet in ApplyDraftSelection, which updates the prospect, the player, the
 * right to the pick and the list of picks together. News and the save come afterwards, and so does
 * the check for the end of the draft, which has to count the new pick.
 */
#include "career/draft/draft_picks.h"

#include "career/draft/draft_board.h"
#include "career/draft/draft_day.h"
#include "career/draft/draft_reports.h"
#include "career/draft/draft_state.h"
#include "career/draft/draft_turns.h"
#include "career/draft/pick_order.h"
#include "career/draft/pick_ownership.h"
#include "career/draft/prospects/prospect_pool.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "data/squad_numbers.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

constexpr int kRookieContractYears = 4;

void SignDraftedPlayer(const PlayerRef& player, int teamId, int year) {
    player->roster_level = RosterLevels::kProspect;
    player->team_id = teamId;
    player->contract_years = kRookieContractYears;
    // A player drafted in 2026 is under contract until 2030.
    player->contract_until_year = year + kRookieContractYears;

    RecordList<PlayerData>& league = FrontOfficeDataAccess::AllPlayersSnapshot();
    // Any entry under this id goes first, so that the player does not stand in the league list
    // twice.
    league.Remove(player->id);
    league.Add(player);
    AssignSquadNumber(*player, teamId);
}

/// A pick on hold is settled whoever makes it: the user may delegate the duty while it waits.
void ReleaseHeldPick(const DraftTurnState& turn) {
    for (const Ref<DraftPendingPickRecord>& pending : State().draftPendingPicks) {
        if (pending->year == turn.year && pending->pick == turn.pick) pending->completed = true;
    }
}

Ref<DraftPickRecord> ApplyDraftSelection(const DraftTurnState& turn,
                                         DraftProspectRecord& prospect) {
    // The flag takes the prospect out of UndraftedProspects, so the next turn cannot choose him
    // again.
    prospect.drafted = true;
    prospect.draftedTeamId = turn.teamId;
    prospect.draftedRound = turn.round;
    prospect.draftedPick = turn.pick;
    SignDraftedPlayer(prospect.player, turn.teamId, turn.year);
    // The right is marked under the club that first owned it, not the one that uses it. If club 7
    // picks with a second-round right that came from club 3, the player joins club 7 and club 3's
    // right is used up.
    MarkDraftPickUsed(turn.year, turn.originalTeamId, turn.round);
    ReleaseHeldPick(turn);

    const PlayerData& player = *prospect.player;
    // Age and overall are stored as numbers taken at this moment, so the record keeps them when
    // the player changes later.
    return State().draftPicks.emplace_back(MakeRef(DraftPickRecord{
        .year = turn.year,
        .round = turn.round,
        .pick = turn.pick,
        .originalTeamId = turn.originalTeamId,
        .teamId = turn.teamId,
        .playerId = player.id,
        .playerName = player.name,
        .position = player.position,
        .age = player.age,
        .overall = RoundToInt(player.GetCurrentOverallRating()),
        .potentialHint = prospect.potentialHint,
        .source = prospect.source,
        .archetype = prospect.archetype,
    }));
}

/// Null when the draft is over or nobody is left to pick.
Ref<DraftPickRecord> MakeStaffPick(const DraftTurnState& turn) {
    if (turn.isComplete) return nullptr;
    const Ref<DraftProspectRecord> choice =
        SelectDraftProspectForTeam(UndraftedProspects(turn.year), turn.teamId, turn.round);
    return choice ? ApplyDraftSelection(turn, *choice) : nullptr;
}

RefList<DraftPickRecord> CompleteDraftAutomatically(int year, int delegatedTeamId) {
    // The loop asks for the turn anew each time, because the pick just recorded moves it on. It
    // ends when MakeStaffPick returns null: the draft is over or no prospect was chosen.
    RefList<DraftPickRecord> delegatedPicks;
    // The order follows the table and the first teams, which no pick changes: one for the draft.
    const std::vector<int> order = DraftOrder(year);
    // Asking for the turn after the last pick is what closes the draft.
    while (const auto pick = MakeStaffPick(DraftTurnForYear(year, delegatedTeamId, false, order))) {
        // Later rounds are reported for the user's club alone, which keeps the capped feed from
        // filling up. With ten clubs, ten rounds and no traded picks, that is 10 reports for round
        // 1 and 9 more, instead of 100.
        if (pick->round == 1 || pick->teamId == FrontOfficeDataAccess::SelectedTeamId()) {
            AddDraftPickNews(*pick, Today());
        }
        if (pick->teamId == delegatedTeamId) delegatedPicks.push_back(pick);
    }
    // The news reads the first pick of the list, so it must not be empty.
    if (!delegatedPicks.empty()) AddDraftDelegationNews(delegatedPicks, Today());
    Save();
    return delegatedPicks;
}

}  // namespace

Ref<DraftPickRecord> CompleteNextAiDraftPick(int selectedTeamId) {
    const std::optional<DraftTurnState> turn = CurrentDraftTurn(selectedTeamId);
    // A null result here leaves the turn to the user, and nothing has been changed or saved.
    if (!turn || turn->isUserPick) return nullptr;
    Ref<DraftPickRecord> pick = MakeStaffPick(*turn);
    if (!pick) return nullptr;

    AddDraftPickNews(*pick, Today());
    // The pick is already in the list, so the hundredth of 100 closes the draft here, and the
    // summary follows the report of the pick itself.
    CompleteDraftIfFinished(pick->year, Today());
    Save();
    return pick;
}

Ref<DraftPickRecord> CompleteUserDraftPick(int teamId, int prospectPlayerId) {
    // A club with a waiting pick must also have a current turn, as the next line reads that turn
    // without a test.
    if (!HasPendingUserDraft(teamId)) return nullptr;
    DraftTurnState turn = *CurrentDraftTurn(teamId);
    // Searching the undrafted alone means that an unknown id and a player already picked end
    // alike: null, with no change made.
    const auto choice = FirstWhere(UndraftedProspects(turn.year), [=](const auto& prospect) {
        return prospect->player->id == prospectPlayerId;
    });
    if (!choice) return nullptr;

    // An id of 0 or less stands for an unknown first owner. It has to be filled in before the pick
    // is applied, which needs it to mark the right as used.
    if (turn.originalTeamId <= 0)
        turn.originalTeamId = OriginalTeamForDraftPick(turn.year, turn.pick);
    Ref<DraftPickRecord> pick = ApplyDraftSelection(turn, *choice);
    AddDraftPickNews(*pick, Today());
    CompleteDraftIfFinished(turn.year, Today());
    // The held pick has been settled by now, so this second look tells whether it was the last.
    // With two picks waiting, the report comes after the second.
    if (!HasPendingUserDraft(teamId)) AddUserPicksCompletedNews(*pick, Today());
    Save();
    return pick;
}

RefList<DraftPickRecord> DelegateDraftToCoaches(int selectedTeamId) {
    const int activeYear = ActiveDraftYear();
    // ActiveDraftYear gives 0 when no draft is open; the calendar year is then the one to open.
    const int year = activeYear > 0 ? activeYear : Today().Year();
    if (IsDraftCompleted(year)) return {};
    GenerateDraftPool(year, DraftPoolDate(year));
    ExecuteDraft(year, DraftDate(year));
    return CompleteDraftAutomatically(year, selectedTeamId);
}

}  // namespace SeasonSimulationStore
