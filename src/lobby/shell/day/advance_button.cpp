/*
 * Runs a press of the button that moves the season on and keeps the button's look in step with
 * what holds the calendar up. A press first checks for an open progress panel and for pending
 * responses, then starts a routine that shows the panel, executes the schedule and leads to the
 * match, a lineup page or home.
 */
#include "lobby/shell/day/advance_button.h"

#include "frontend/scene_names.h"
#include "lobby/home/home_page.h"
#include "lobby/news/news_view.h"
#include "lobby/shell/day/progress_panel.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/popups.h"
#include "lobby/team/team_pages.h"
#include "office/day/blockers.h"
#include "office/day/day_advance.h"
#include "ui/scene.h"

namespace FreshLobbyRuntime {
namespace {

constexpr float kSecondsBefore = 0.28f;
constexpr float kSecondsAfter = 0.18f;

Routine ScheduledGameProgressRoutine() {
    const ProgressPanel panel = ProgressPanel::ForAdvance();
    panel.Update("일정을 처리하고 있습니다.");
    // ExecuteScheduledGame runs in one go without yielding, so this wait lets the panel appear
    // first.
    co_await WaitReal(kSecondsBefore);

    const AdvanceOutcome outcome = ExecuteScheduledGame();
    if (outcome.opensMatch) {
        ui::LoadScene(scene::kGame);
    } else if (outcome.fix != LineupFix::None) {
        ShowLineupFix(outcome.fix, outcome.notice);
    } else {
        ShowHomeAfterAdvance(outcome.notice);
        // Home is already built underneath; the short wait leaves the finished state readable
        // before the panel closes.
        panel.Update("일정 처리가 완료됐습니다.");
        co_await WaitReal(kSecondsAfter);
    }
    panel.Close();
}

void StartScheduledGame() {
    // The panel stops the pointer, but the button still has the keyboard.
    if (ProgressPanel::IsOpen()) return;
    // Pending responses stop the press before the panel opens, and home is shown with the reasons
    // instead.
    if (const auto reasons = PendingScheduleResponseReasons(); !reasons.empty()) {
        ShowHomeAfterAdvance(PendingScheduleResponseNotice(reasons));
        return;
    }
    LobbyCanvas().Run(ScheduledGameProgressRoutine());
}

void UpdateAdvanceScheduleInjuryIcon(ui::Node button, bool visible) {
    // The old icon goes first, so repeated updates never stack a second one.
    button.Child("InjuryResolveIcon").Destroy();
    if (!visible) return;
    const ui::Node icon = Circle(button, "InjuryResolveIcon", Color::Bytes(151, 31, 42))
                              .Pin(ui::kLeft, {12, 0}, {24, 24});
    icon.AddPanel("MedicalPlusHorizontal", kWhite).Anchor(0.22f, 0.42f, 0.78f, 0.58f);
    icon.AddPanel("MedicalPlusVertical", kWhite).Anchor(0.42f, 0.22f, 0.58f, 0.78f);
}

}  // namespace

ui::Node BuildAdvanceScheduleButton(ui::Node bar) {
    return ActionButton(bar, "AdvanceSchedule", "일정 진행", StartScheduledGame);
}

void UpdateAdvanceScheduleButtonState(ui::Node button) {
    const AdvanceButtonState state = CurrentAdvanceButtonState();
    const bool injuries = state == AdvanceButtonState::InjuriesToResolve;
    // Red is the default: a state added later counts as a blocker unless it is named here.
    const bool red = state != AdvanceButtonState::GameTime && state != AdvanceButtonState::Ready;
    const Color hovered = red ? Color::Bytes(228, 78, 88) : Color::Bytes(108, 240, 168);
    button.Tint(red ? Color::Bytes(203, 54, 62) : palette::kAccent).HoverTint(hovered);
    button.Child("Label").Text(AdvanceButtonLabel(state)).Tint(red ? kWhite : palette::kOnAccent);
    UpdateAdvanceScheduleInjuryIcon(button, injuries);
}

void ShowLineupFix(LineupFix fix, std::string_view notice) {
    if (fix == LineupFix::Batters) ShowTeamBatters();
    if (fix == LineupFix::Pitchers) ShowTeamPitchers();
    ShowNotice(notice);
}

void ShowHomeAfterAdvance(std::string_view notice) {
    // The news view is reset before home is built, so that the page is drawn with the latest news.
    ResetNewsViewToLatest();
    ShowHome();
    if (!notice.empty()) ShowNotice(notice);
}

}  // namespace FreshLobbyRuntime
