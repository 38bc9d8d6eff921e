/*
 * Runs the draft room as a loop of rebuilds, one for each pick. OpenDraftParticipationPanel is
 * both the way in and the refresh: it reads the current turn from the store, replaces the shell
 * and, when another club is to pick, starts a timed routine on it. That routine and the user's own
 * pick both go on through ContinueAfterPick, which opens the panel again or, once the draft is
 * over, goes home. The overlay and its two controls stay in place while the shells come and go.
 */
#include "lobby/records/draft_room.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "career/draft/draft_picks.h"
#include "career/draft/draft_state.h"
#include "career/draft/draft_turns.h"
#include "core/lists.h"
#include "core/routine.h"
#include "lobby/home/home_page.h"
#include "lobby/news/news_view.h"
#include "lobby/records/draft/draft_cards.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/popups.h"
#include "season/lookups/club_lookups.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

// These names are also the keys by which the nodes are found again, so building and looking up
// must share them.
constexpr char kOverlay[] = "DraftParticipationOverlay";
constexpr char kShell[] = "DraftParticipationShell";
constexpr char kControls[] = "PersistentDraftControls";
constexpr char kExitConfirm[] = "DraftExitConfirm";
constexpr float kComputerPickSeconds = 1.35f;
constexpr float kMargin = 28.0f;

/// The shell also owns the wait for the computer's pick, so a rebuild or a close ends that wait.
ui::Node Shell() {
    // Looked up afresh at each call, because a node kept from before a rebuild would be the
    // destroyed shell. The first opening calls this before there is an overlay, so it relies on an
    // empty node accepting the calls made on it.
    return FindPopup(kOverlay).Child(kShell);
}

// The shell and the controls are siblings. Giving both the same rectangle lets buttons pinned in
// one line up with the corners of the other.
ui::Node PlaceAsShell(ui::Node node) {
    return node.Anchor(0.04f, 0.04f, 0.96f, 0.96f);
}

/// Showing a page closes the room and frees the advance button.
void LeaveForHome() {
    NewsView().selectedNewsIndex = 0;
    ShowHome();
}

void ContinueAfterPick() {
    if (Store::HasActiveDraftForBroadcast(SelectedTeamId())) {
        OpenDraftParticipationPanel();
    } else {
        LeaveForHome();
    }
}

Routine DraftAutoAdvanceRoutine() {
    co_await Wait(kComputerPickSeconds);
    Store::CompleteNextAiDraftPick(SelectedTeamId());
    // This has to stay the last step: reopening the panel destroys the shell that this routine
    // runs on.
    ContinueAfterPick();
}

void PickProspect(int playerId) {
    // A refused pick leaves the turn where it was. The room is then rebuilt from the store, so the
    // list is current again, and the notice follows.
    if (Store::CompleteUserDraftPick(SelectedTeamId(), playerId)) {
        RefreshFrame();
        ContinueAfterPick();
    } else {
        OpenDraftParticipationPanel();
        ShowNotice("지명에 실패했습니다. 후보 상태를 다시 확인해주세요.");
    }
}

void DelegateDraftToCoachesFromPanel() {
    Store::DelegateDraftToCoaches(SelectedTeamId());
    LeaveForHome();
}

void OpenDraftExitConfirm() {
    const ui::Node shell = Shell();
    // Holds back the computer's pick while the question is open, since the rebuild after it would
    // destroy the shell and this box with it. Continuing reopens the panel, which starts the full
    // wait again.
    shell.StopRoutines();
    // The exit button lies outside the shell and can be pressed again, so an earlier box is
    // removed before a new one is made.
    shell.Child(kExitConfirm).Destroy();

    const ui::Node box = ModalCard(shell, kExitConfirm)
                             .Pin(ui::kCenter, {}, {620, 260})
                             .Rounded(14)
                             .Outline(palette::kGood);
    Text(box, "Title", "드래프트를 나갈까요?", Bold(26)).TopStrip(26, 40, 32);
    Text(box, "Body",
         "드래프트는 응답이 필요한 일정입니다. 코치진에게 맡기거나 중계 화면으로 돌아가 지명을 "
         "계속 진행하세요.",
         Plain(18, palette::kMuted))
        .TopStrip(76, 84, 32)
        .Wrap();
    const ui::Node buttons =
        box.AddGroup("Buttons").BottomStrip(28, 50, 32).Row({.spacing = 16, .share = true});
    ActionButton(buttons, "Delegate", "코치에게 맡기기", DelegateDraftToCoachesFromPanel);
    ActionButton(buttons, "Continue", "계속 진행하기", OpenDraftParticipationPanel);
}

/// The controls outlast every rebuild, so that a computer's pick cannot swallow a press on them.
ui::Node EnsureDraftParticipationOverlay() {
    if (const ui::Node open = FindPopup(kOverlay)) return open;

    const ui::Node overlay = OpenPopup(kOverlay).Tint(Color::Bytes(4, 9, 14, 205));
    const ui::Node controls = PlaceAsShell(overlay.AddGroup(kControls));
    // Measured from the right edge, the exit button fills 28 to 74 and this one 86 to 226. The
    // header in BuildShell ends at 250, clear of both.
    ActionButton(controls, "DelegateAll", "코치 위임", DelegateDraftToCoachesFromPanel)
        .Pin(ui::kTopRight, {-kMargin - 58, -26}, {140, 46});
    ActionButton(controls, "Exit", "X", OpenDraftExitConfirm, palette::kActionGrey)
        .Pin(ui::kTopRight, {-kMargin, -26}, {46, 46});
    return overlay;
}

std::string DraftTurnHeaderText(const DraftTurnState& turn, int pendingCount) {
    return fmt::format("{}년 / {}R 전체 {}순위 / {} 차례 / 보류 {}", turn.year, turn.round,
                       turn.pick, turn.isUserPick ? "우리" : turn.teamName, pendingCount);
}

// Reads the waiting picks once, so the count in the header and the list on the card agree. The
// cards end 152 above the bottom because the team strip reaches up to 24 + 112 = 136.
void BuildShell(ui::Node shell, const DraftTurnState& turn) {
    constexpr float kCardsBottom = 152.0f;
    constexpr float kCardsTop = 94.0f;
    const RefList<DraftPendingPickRecord> pending = Store::PendingUserDraftPicks(SelectedTeamId());
    Text(shell, "Title", "신인 드래프트 중계", Bold(34))
        .Pin(ui::kTopLeft, {kMargin + 6, -22}, {560, 54});
    FitText(shell, "Header", DraftTurnHeaderText(turn, Count(pending)),
            Plain(19, palette::kMuted, ui::kRight))
        .Pin(ui::kTopRight, {-kMargin - 222, -26}, {800, 46});
    BuildDraftPickSide(Card(shell, "CurrentPick")
                           .Anchor(0, 0, 0.33f, 1)
                           .Inset(kMargin, kCardsBottom, 8, kCardsTop),
                       turn, pending);
    BuildDraftProspectBoard(Card(shell, "ProspectBoard")
                                .Anchor(0.33f, 0, 1, 1)
                                .Inset(8, kCardsBottom, kMargin, kCardsTop),
                            turn, PickProspect);
    BuildDraftTeamStrip(Card(shell, "DraftTeamStrip").BottomStrip(24, 112, kMargin), turn);
}

}  // namespace

void OpenDraftParticipationPanel() {
    const std::optional<DraftTurnState> turn = Store::CurrentDraftTurn(SelectedTeamId());
    // Covers a draft that ended or was never open. The pop-up is closed too, as this may be a
    // refresh of a room already on screen.
    if (!turn || turn->isComplete) {
        ClosePopup(kOverlay);
        ShowNotice("진행 중인 드래프트 지명이 없습니다.");
        return;
    }

    // The old shell goes first, so that the shared name leads to the new one afterwards. The turn
    // is held by reference, so this must run before the function returns.
    const auto rebuild = [&turn] {
        Shell().Destroy();
        const ui::Node shell = ModalCard(EnsureDraftParticipationOverlay(), kShell);
        // The new shell is added after the controls and would cover them, hence the move to the
        // back.
        BuildShell(PlaceAsShell(shell).ToBack(), *turn);
    };
    // The manager reads the board while the others pick: it stays where he scrolled it.
    ui::KeepScroll([] { return Shell().Find("Prospects"); }, rebuild);
    // Started after the rebuild, so that the wait belongs to the new shell and not to the one just
    // destroyed.
    if (!turn->isUserPick) Shell().Run(DraftAutoAdvanceRoutine());
}

}  // namespace FreshLobbyRuntime
