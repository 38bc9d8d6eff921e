/*
 * Builds the host's canvas with its menu, hidden panels and breadcrumb trail, and records them in
 * the LobbyController attached to that canvas. The controller is created first because the click
 * handlers and the roster keep a reference to it. Menu clicks go back to the controller, which
 * shows the section. Start is called once the whole tree and the controller's pointers are in
 * place.
 */
#include "lobby/legacy/scene_panels.h"

#include <utility>

#include "core/lists.h"
#include "frontend/scene_kit.h"
#include "lobby/legacy/breadcrumbs.h"
#include "lobby/legacy/lobby_controller.h"
#include "lobby/legacy/player_detail_panel.h"
#include "lobby/legacy/roster_panel.h"
#include "lobby/legacy/team_management_panel.h"

namespace legacy {
namespace {

// The panels and the breadcrumbs start 16 to the right of this, at 236, so they move along when
// the menu's width changes.
constexpr float kMenuWidth = 220.0f;

/// The name and the title of each of the host's sections.
constexpr std::pair<const char*, const char*> kSections[] = {
    {"Roster", "선수단"}, {"TeamManagement", "팀관리"}, {"Scout", "스카우트"},
    {"Training", "훈련"}, {"Medical", "의료"},          {"Records", "기록"},
    {"Club", "구단"},     {"Coaches", "코치"},          {"Settings", "설정"},
};

ui::Node AddHiddenPanel(ui::Node root, std::string_view name) {
    return root.AddPanel(fmt::format("{}Panel", name), LobbyTheme::kSurface)
        .Inset(kMenuWidth + 16.0f, 16.0f, 16.0f, 64.0f)
        .Visible(false);
}

MenuButtonUI AddMenuButton(ui::Node menu, std::string_view name, std::string_view title) {
    const ui::Node button = menu.AddPanel(fmt::format("{}MenuButton", name), kClear).Height(52.0f);
    const MenuButtonUI menuButton{
        button, button.AddPanel("SelectedBar", kClear).Anchor(0.0f, 0.0f, 0.03f, 1.0f),
        button.AddText("Label", title, {.align = ui::kCenter})};
    // The background and the bar are created clear; the button is put into its unselected state
    // before anyone sees it.
    menuButton.SetSelected(false);
    return menuButton;
}

void AddSections(ui::Node root, LobbyController& lobby) {
    const ui::Node menu = root.AddGroup("Menu")
                              .Anchor(0.0f, 0.0f, 0.0f, 1.0f)
                              .Pivot(ui::kLeft)
                              .Width(kMenuWidth)
                              .Column({.spacing = 8.0f, .padding = {16.0f, 16.0f, 0.0f, 64.0f}});
    // The index ties a name to its place in the controller's sections, so that container needs
    // room for every entry of kSections.
    for (int index = 0; index < Count(kSections); ++index) {
        const auto [name, title] = kSections[index];
        LobbyController::Section& section = lobby.sections[index];
        section = {AddHiddenPanel(root, name), AddMenuButton(menu, name, title)};
        // The handler keeps a reference into the controller's sections, which therefore must stay
        // where they are in memory. The title is copied as a pointer to a literal, which outlives
        // the loop.
        section.menuButton.background.OnClick(
            [&lobby, &section, title = title] { lobby.ShowPanel(section, title); });
    }

    // The first two sections are picked by position, so Roster and TeamManagement must stay at 0
    // and 1 in kSections. Each gets a controller and a click handler of its own on top of the
    // general setup.
    const auto& [roster, rosterButton] = lobby.sections[0];
    lobby.rosterUIController = &roster.Attach<RosterUIController>(roster, lobby);
    rosterButton.background.OnClick([&lobby] { lobby.ShowRoster(); });

    const auto& [team, teamButton] = lobby.sections[1];
    team.Attach<TeamManagementUIController>(team);
    teamButton.background.OnClick([&lobby] { lobby.ShowTeamManagement(); });
}

}  // namespace

LobbyController& BuildScenePanels() {
    const ui::Node canvas = FrontOfficeSceneUI::PrepareCanvas("LegacyLobbyCanvas");
    const ui::Node root = FrontOfficeSceneUI::CreateRoot(canvas, "GlassLobbyRoot");
    // The host goes with its panels; the lobby runs its routines on a canvas of its own.
    auto& lobby = canvas.Attach<LobbyController>();
    // The result is a reference to an object that the canvas holds, so it is good only while the
    // canvas exists.
    lobby.host = canvas;

    lobby.mainPanel = AddHiddenPanel(root, "Main");
    FrontOfficeSceneUI::CreateButton(lobby.mainPanel, "GameStartButton", "경기 시작",
                                     LobbyController::OnStartGameButton, LobbyTheme::kSurfaceRaised,
                                     LobbyTheme::kAccent);
    AddSections(root, lobby);

    const ui::Node detail = AddHiddenPanel(root, "PlayerDetail");
    lobby.playerDetailUI = &detail.Attach<PlayerDetailUIController>(detail);
    const ui::Node trail = root.AddGroup("Breadcrumbs").TopStrip(16.0f, 36.0f, kMenuWidth + 16.0f);
    lobby.breadcrumbManager = &trail.Attach<BreadcrumbManager>(trail);
    return lobby;
}

}  // namespace legacy

void BuildLobbyScene() {
    legacy::BuildScenePanels().Start();
}
