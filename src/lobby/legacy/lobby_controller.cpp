/*
 * Switches between the panels of the lobby. Showing one follows a fixed path: hide the others,
 * mark the menu button, make the panel visible, set the breadcrumb, and then, for the roster and
 * the batters board, load the data through the panel's controller. Controllers are looked up on
 * first need and remembered. The player detail sits outside the menu sections and is reached from
 * the roster, to which it returns.
 */
#include "lobby/legacy/lobby_controller.h"

#include "core/lists.h"
#include "core/log.h"
#include "frontend/scene_names.h"
#include "lobby/legacy/batters_board.h"
#include "lobby/legacy/breadcrumbs.h"
#include "lobby/legacy/panel_kit.h"
#include "lobby/legacy/player_detail_panel.h"
#include "lobby/legacy/roster_panel.h"
#include "lobby/shell/lobby_scene.h"
#include "ui/scene.h"

namespace legacy {
namespace {

constexpr char kPanelRoot[] = "GlassLobbyRoot";

// A missing panel is skipped. The log gives the requested state beside the visible one, since the
// two can differ.
void SetActive(ui::Node target, bool active) {
    if (!target) return;
    target.Visible(active);
    Log::Info("[LobbyController] SetActive / target={} / active={} / activeInHierarchy={}",
              target.Name(), FlagText(active), FlagText(target.IsVisible()));
}

template <class Controller>
std::string ControllerInfo(const Controller* controller) {
    // An empty node stands in for a missing controller, so the log call needs no check of its own.
    return ObjInfo(controller ? controller->Panel() : ui::Node());
}

// Returns the first match among the nodes under the panel, or null, which callers must test.
template <class Controller>
Controller* FindController(ui::Node panel) {
    for (const ui::Node node : NodesUnder(panel)) {
        if (auto* controller = node.Attached<Controller>()) return controller;
    }
    return nullptr;
}

}  // namespace

void LobbyController::Start() const {
    Log::Info(
        "[LobbyController] Start / object={} / scene={} / main={} / roster={} / teamManagement={} "
        "/ rosterController={} / batterController={}",
        host.Name(), ui::ActiveScene(), ObjInfo(mainPanel), ObjInfo(Roster().panel),
        ObjInfo(TeamManagement().panel), ControllerInfo(rosterUIController),
        ControllerInfo(teamManagementBatterController));
    FreshLobbyRuntime::Build();
}

void LobbyController::PrepareLobbyCanvas() const {
    const auto holdsPanels = [](ui::Node each) {
        return static_cast<bool>(each.Child(kPanelRoot));
    };
    // The host's own canvas is taken if there is one, even without the panel root; otherwise the
    // first top-level node with the root as a direct child.
    const ui::Node canvas =
        host.Canvas() ? host.Canvas() : FirstWhere(ui::Root().Children(), holdsPanels);
    if (!canvas) {
        Log::Warning("[LobbyController] PrepareLobbyCanvas / Canvas 없음");
        return;
    }
    // Still needed after the search, because the host's own canvas was not tested for the root.
    if (!holdsPanels(canvas)) {
        Log::Warning("[LobbyController] PrepareLobbyCanvas / GlassLobbyRoot 없음 / canvas={}",
                     canvas.Name());
        return;
    }
    const ui::Node root = canvas.Child(kPanelRoot).Visible(true).ToFront();
    Log::Info(
        "[LobbyController] PrepareLobbyCanvas / GlassLobbyRoot 활성화 / siblingIndex={} / "
        "canvasChildren={}",
        root.SiblingIndex(), canvas.Children().size());
}

void LobbyController::ShowMain() {
    Log::Info("[LobbyController] ShowMain 호출");
    HideAllPanels();
    // Null matches no button, so the home panel leaves the whole menu unselected.
    SetSelectedMenu(nullptr);
    currentPanel = mainPanel;
    SetActive(mainPanel, true);
    SetBreadcrumb("Home");
}

// `section` must be an element of `sections` and not a copy, because the selected button is
// recognised by its address.
void LobbyController::ShowPanel(const Section& section, std::string_view breadcrumbTitle) {
    Log::Info("[LobbyController] ShowPanel 시작 / target={} / selectedButton={} / breadcrumb={}",
              ObjInfo(section.panel), ObjInfo(section.menuButton.background), breadcrumbTitle);
    // Has to precede showing the target, which is among the panels hidden here.
    HideAllPanels();
    LobbyTheme::ApplyLobby(*this);
    SetSelectedMenu(&section.menuButton);
    currentPanel = section.panel;
    SetActive(currentPanel, true);
    SetBreadcrumb(breadcrumbTitle);
    Log::Info("[LobbyController] ShowPanel 완료 / current={}", ObjInfo(currentPanel));
}

void LobbyController::ShowRoster() {
    // A reference to the member pointer, so the controller found below is remembered for the next
    // call.
    auto*& roster = rosterUIController;
    Log::Info("[LobbyController] ShowRoster 호출 / rosterPanel={} / rosterControllerBefore={}",
              ObjInfo(Roster().panel), ControllerInfo(roster));
    // The panel is shown before the controller is checked, so a missing controller still leaves
    // the panel open, with an error logged and nothing loaded.
    ShowPanel(Roster(), "선수단");
    if (!roster) roster = FindController<RosterUIController>(Roster().panel);
    if (!roster) {
        Log::Error("[LobbyController] ShowRoster 실패 / RosterUIController 없음");
        return;
    }
    Log::Info("[LobbyController] ShowRoster -> LoadRoster 실행 / controller={}",
              ControllerInfo(roster));
    roster->LoadRoster();
}

void LobbyController::ShowTeamManagement() {
    // Refers to the member itself, as in ShowRoster, so the search runs only while no controller
    // is known.
    auto*& board = teamManagementBatterController;
    Log::Info(
        "[LobbyController] ShowTeamManagement 호출 / teamManagementPanel={} / "
        "batterControllerBefore={}",
        ObjInfo(TeamManagement().panel), ControllerInfo(board));
    ShowPanel(TeamManagement(), "팀관리");
    if (!board) board = FindController<TeamManagementBatterController>(TeamManagement().panel);
    if (!board) {
        Log::Error(
            "[LobbyController] ShowTeamManagement 실패 / TeamManagementBatterController 없음");
        return;
    }
    Log::Info("[LobbyController] ShowTeamManagement -> LoadLineup 실행 / controller={}",
              ControllerInfo(board));
    board->LoadLineup();
}

void LobbyController::ShowPlayerDetailFromRoster(const PlayerRef& player) {
    // Tested before anything is hidden, so without a detail panel the current one stays on the
    // screen.
    if (!playerDetailUI) {
        Log::Warning("[LobbyController] ShowPlayerDetailFromRoster / playerDetailUI 없음");
        return;
    }
    HideAllPanels();
    SetActive(playerDetailUI->Panel(), true);
    playerDetailUI->ShowPlayer(player);
    if (breadcrumbManager) {
        // The first crumb leads back to the roster and the last has no action, being the page
        // already open. A null player is titled "Player".
        breadcrumbManager->Set(
            {{"선수단", [this] { ShowRoster(); }}, {player ? player->name : "Player"}});
    }
}

void LobbyController::BackFromPlayerDetail() {
    if (playerDetailUI) playerDetailUI->Panel().Visible(false);
    // Goes the whole way through ShowRoster, so the list is loaded again and the menu and
    // breadcrumb are restored.
    ShowRoster();
}

void LobbyController::OnStartGameButton() {
    ui::LoadScene(scene::kGame);
}

void LobbyController::HideAllPanels() const {
    // The main panel and the player detail are hidden separately from the loop over `sections`.
    // `currentPanel` is left alone, so callers set it themselves.
    SetActive(mainPanel, false);
    for (const Section& section : sections) SetActive(section.panel, false);
    if (playerDetailUI) playerDetailUI->Panel().Visible(false);
}

void LobbyController::SetSelectedMenu(const MenuButtonUI* selected) const {
    for (const Section& section : sections)
        section.menuButton.SetSelected(&section.menuButton == selected);
}

void LobbyController::SetBreadcrumb(std::string_view title) const {
    if (breadcrumbManager) breadcrumbManager->Set({{std::string(title)}});
}

}  // namespace legacy
