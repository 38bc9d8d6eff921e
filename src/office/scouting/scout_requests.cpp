/*
 * Runs scouting jobs from order to report on the state that Scouting() returns. RequestScoutReport
 * queues a job with its due day and accuracy fixed at once; AdvanceScoutDay moves the day on and
 * has ProcessScoutReports turn due jobs into reports. A player's id stays in scoutingPlayerIds as
 * long as his job is pending, so the two must change together.
 */
#include "office/scouting/scout_requests.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/game_state_changes.h"
#include "data/records/staff_roles.h"
#include "office/scouting/graded_report.h"
#include "office/scouting/scout_assignment.h"
#include "office/scouting/scouting_state.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr int kReportsKept = 20;

/// The scout who took the job or, when he has left, the club's best.
StaffRef ReportingScout(const ScoutRequest& request) {
    // A job taken without a scout carries id 0. Whoever signs the report, its accuracy stays the
    // one drawn when the job was ordered.
    const StaffRef assigned =
        FirstWhere(FrontOfficeDataAccess::ViewTeamStaff(SelectedTeamId()),
                   [&](const StaffRef& staff) { return staff->id == request.scoutId; });
    return assigned ? assigned
                    : FrontOfficeDataAccess::GetBestTeamStaffByRoles(
                          SelectedTeamId(), {StaffRoles::kScout, StaffRoles::kGeneralScout});
}

void AddScoutReport(const PlayerData& player, const ScoutRequest& request) {
    ScoutingState& scouting = Scouting();
    ScoutReport report = ScoutAIService::BuildReport(player, GetPlayers(), ReportingScout(request),
                                                     request.accuracy);
    // Leaves one report per player. It runs before the id is made, so the count in the id is that
    // of the other reports.
    std::erase_if(scouting.scoutReports,
                  [&](const Ref<ScoutReport>& older) { return older->playerId == player.id; });
    report.id =
        fmt::format("scout-{}-{}-{}", player.id, scouting.scoutDay, scouting.scoutReports.size());
    PushNewest(scouting.scoutReports, MakeRef(std::move(report)), kReportsKept);
}

}  // namespace

ScoutOrder RequestScoutReport(const PlayerData& player) {
    ScoutingState& scouting = Scouting();
    // Done before the checks below, so asking again still marks the player as a target even when
    // no job starts.
    scouting.focusedPlayerIds.insert(player.id);
    GameSaveService::NotifyGameStateChanged();
    if (Any(scouting.pendingScoutRequests,
            [&](const ScoutRequest& request) { return request.playerId == player.id; }))
        return ScoutOrder::AlreadyUnderWay;
    if (ScoutReportFor(player.id)) return ScoutOrder::AlreadyReported;

    // Reached only when neither check returned, so repeated requests cannot draw a new accuracy
    // for a pending job.
    const ScoutAssignment job =
        ScoutAIService::AssignScout(SelectedTeamId(), player, scouting.scoutDay);
    scouting.pendingScoutRequests.push_back({.playerId = player.id,
                                             .dueDay = job.dueDay,
                                             .startDay = scouting.scoutDay,
                                             .scoutId = job.scout ? job.scout->id : 0,
                                             .accuracy = job.accuracy,
                                             .scoutName = ScoutAIService::ScoutName(job.scout),
                                             .scope = job.scope});
    scouting.scoutingPlayerIds.insert(player.id);
    return ScoutOrder::Started;
}

void ProcessScoutReports() {
    ScoutingState& scouting = Scouting();
    const auto isDue = [&](const ScoutRequest& request) {
        // Also catches jobs whose day has already passed, not just those due today.
        return request.dueDay <= scouting.scoutDay;
    };
    for (const ScoutRequest& request : Filter(scouting.pendingScoutRequests, isDue)) {
        if (const PlayerRef player = PlayerByAnyId(request.playerId))
            AddScoutReport(*player, request);
        // Outside the test for the player, so a job whose player can no longer be found ends
        // without a report instead of staying under way.
        scouting.scoutingPlayerIds.erase(request.playerId);
    }
    // The day has not moved since the loop, so the same test removes just the jobs handled there.
    // It comes last because the loop still needs them.
    std::erase_if(scouting.pendingScoutRequests, isDue);
}

void AdvanceScoutDay() {
    // The day must move first: a job of 3 days ordered on day 10 is due on day 13 and arrives with
    // the third call.
    ++Scouting().scoutDay;
    ProcessScoutReports();
}

}  // namespace FreshLobbyRuntime
