/*
 * Collects what happens on vacation days in one log, which Progress() makes on first use and hands
 * out by reference. Results and news lines are capped separately, so a flood of news pushes out no
 * result.
 */
#include "office/day/progress_log.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "data/localization.h"
#include "office/statistics/standings.h"
#include "season/clock.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr int kEntriesKept = 18;

}  // namespace

ProgressLog& Progress() {
    static ProgressLog log;
    return log;
}

void TrackVacationResult(const Ref<GameResultRecord>& result, std::string_view label,
                         bool postseason) {
    // A game that gave no result leaves the log untouched, so latestVacationResult still names the
    // one before.
    if (!result) return;
    const VacationResultEntry entry{DateTime::FromKey(result->dateKey), result, std::string(label),
                                    postseason};
    Progress().latestVacationResult = entry;
    PushNewest(Progress().vacationProgressResults, entry, kEntriesKept);
}

void AddVacationNewsLine(std::string_view text) {
    if (text.empty()) return;
    PushNewest(Progress().vacationProgressNews,
               fmt::format("{}  {}", SeasonSimulationStore::Today().Format("M.d"), text),
               kEntriesKept);
}

std::string GameResultLine(const Ref<GameResultRecord>& result) {
    if (!result) return T("경기 없음");
    const int teamId = SelectedTeamId();
    // Both scores are asked for by club, so a 3-5 loss to the same opponent reads alike at home
    // and away.
    return fmt::format("{} {}-{}  vs {}", GameOutcomeText(TeamGameOutcome(*result, teamId)),
                       result->ScoreOf(teamId), result->ScoreAgainst(teamId),
                       GetTeamName(result->OpponentOf(teamId)));
}

}  // namespace FreshLobbyRuntime
