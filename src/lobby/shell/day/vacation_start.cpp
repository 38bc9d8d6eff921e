/*
 * Starts a vacation and carries it through to the page shown afterwards. A draft inside the
 * planned span first raises a choice between delegating it and coming back for it; both answers,
 * like a plan without a draft, end in StartVacationUntil. That clears the pop-ups and runs the
 * RunVacation coroutine on the canvas, which does not go away with a page.
 */
#include "lobby/shell/day/vacation_start.h"

#include <optional>
#include <string>

#include "data/localization.h"
#include "lobby/shell/day/advance_button.h"
#include "lobby/shell/day/progress_panel.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/popups.h"
#include "season/staff/coach_duties.h"

namespace FreshLobbyRuntime {
namespace {

// The plan is taken by value so that the coroutine's frame keeps its own copy; a reference could
// dangle once StartVacationUntil returns.
Routine RunVacation(VacationPlan plan) {
    const ProgressPanel panel = ProgressPanel::ForVacation(plan.target);
    panel.Update(plan.label);
    const auto showDay = [&panel](const std::string& line) { panel.Update(line); };
    co_await VacationProgressRoutine(plan, showDay);
    panel.Close();
    if (const LineupBlock& stop = VacationLineupStop(); !stop.message.empty()) {
        ShowLineupFix(stop.page, stop.message);
    } else {
        ShowHomeAfterAdvance();
    }
}

void StartVacationUntil(const VacationPlan& plan) {
    PopupLayer().DestroyChildren();
    LobbyCanvas().Run(RunVacation(plan));
}

}  // namespace

void BeginVacationWithDraftChoice(const VacationPlan& plan) {
    const std::optional<DateTime> draftDate = DraftDateDuringVacation(plan.target);
    if (!draftDate) {
        StartVacationUntil(plan);
        return;
    }
    const auto delegate = [plan] {
        CoachDutyService::SetDelegated(duty_key::kDraftPick, true);
        StartVacationUntil(plan);
    };
    ShowChoice(draftDate->Format("yyyy년 M월 d일") + T(" 신인 드래프트가 휴가 기간에 포함됩니다.") +
                   "\n" + T("직접 참여하면 드래프트 당일에 복귀합니다."),
               "코치에게 위임", delegate, "직접 참여",
               [draftDate] { StartVacationUntil(PlanReturnForDraft(*draftDate)); });
}

}  // namespace FreshLobbyRuntime
