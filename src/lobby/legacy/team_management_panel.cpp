/*
 * Puts two tabs and two boards into one panel and shows one board at a time. ShowTab sets the
 * boards' visibility and the tabs' look together, so the two cannot disagree. The batters'
 * controller is attached during construction, the pitchers' when their tab is first opened.
 */
#include "lobby/legacy/team_management_panel.h"

#include "lobby/legacy/batters_board.h"
#include "lobby/legacy/team_management_theme.h"

namespace legacy {
namespace {

// A tab is 150 wide, so the first covers 16 to 166 and the second, at 174, leaves a gap of 8.
ui::Node AddTab(ui::Node panel, std::string_view name, std::string_view label, float x) {
    const ui::Node tab =
        panel.AddPanel(name, kClear).Pin(ui::kTopLeft, {x, -12.0f}, {150.0f, 42.0f});
    tab.AddText("Label", label, {.align = ui::kCenter});
    return tab;
}

ui::Node AddBoard(ui::Node panel, std::string_view name) {
    return panel.AddPanel(name, kClear).Inset(0.0f, 0.0f, 0.0f, 60.0f);
}

}  // namespace

TeamManagementUIController::TeamManagementUIController(ui::Node panel)
    : batterButton_(
          AddTab(panel, "BatterButton", "타자", 16.0f).OnClick([this] { ShowBatterPanel(); })),
      pitcherButton_(
          AddTab(panel, "PitcherButton", "투수", 174.0f).OnClick([this] { ShowPitcherPanel(); })),
      batterPanel_(AddBoard(panel, "BatterPanel")),
      pitcherPanel_(AddBoard(panel, "PitcherPanel")) {
    batterPanel_.Attach<TeamManagementBatterController>(batterPanel_);
    TeamManagementTheme::StyleRoot(batterPanel_, pitcherPanel_, batterButton_, pitcherButton_);
    ShowBatterPanel();
}

void TeamManagementUIController::ShowPitcherPanel() const {
    ShowTab(false);
    // The pitchers are loaded again each time the tab is opened, not just when the board is
    // created.
    EnsurePitcherController().LoadPitchers();
}

void TeamManagementUIController::ShowTab(bool batters) const {
    batterPanel_.Visible(batters);
    pitcherPanel_.Visible(!batters);
    TeamManagementTheme::StyleTabs(batterButton_, pitcherButton_, batters);
}

TeamManagementPitcherController& TeamManagementUIController::EnsurePitcherController() const {
    // Looking for an attached board first keeps later openings from attaching a second one.
    auto* board = pitcherPanel_.Attached<TeamManagementPitcherController>();
    return board ? *board : pitcherPanel_.Attach<TeamManagementPitcherController>(pitcherPanel_);
}

}  // namespace legacy
