#pragma once

#include "lobby/legacy/pitchers_board.h"
#include "ui/node.h"

namespace legacy {

/// The two tabs of team management, each of which shows its board.
class TeamManagementUIController {
public:
    /// Builds the tabs and the boards into `panel`, and starts on the batters.
    explicit TeamManagementUIController(ui::Node panel);

    void ShowBatterPanel() const { ShowTab(true); }
    void ShowPitcherPanel() const;

private:
    void ShowTab(bool batters) const;
    TeamManagementPitcherController& EnsurePitcherController() const;

    ui::Node batterButton_;
    ui::Node pitcherButton_;
    ui::Node batterPanel_;
    ui::Node pitcherPanel_;
};

}  // namespace legacy
