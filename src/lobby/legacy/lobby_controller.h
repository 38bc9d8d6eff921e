#pragma once

#include <array>
#include <string_view>

#include "data/records/player_data.h"
#include "lobby/legacy/lobby_theme.h"
#include "ui/node.h"

namespace legacy {

class BreadcrumbManager;
class PlayerDetailUIController;
class RosterUIController;
class TeamManagementBatterController;

/// The lobby scene's host: starts the lobby, and until then shows one of the scene's own panels at
/// a time. The scene binds the fields, and any of them may stay empty.
class LobbyController {
public:
    /// A panel and the menu button that shows it.
    struct Section {
        ui::Node panel;
        MenuButtonUI menuButton;
    };

    ui::Node host;
    ui::Node mainPanel;
    /// Roster, team management, scouts, training, medical, records, club, coaches and settings.
    std::array<Section, 9> sections;
    PlayerDetailUIController* playerDetailUI = nullptr;
    BreadcrumbManager* breadcrumbManager = nullptr;
    RosterUIController* rosterUIController = nullptr;
    TeamManagementBatterController* teamManagementBatterController = nullptr;
    ui::Node currentPanel;

    void Start() const;

    /// Brings the scene's own panels to the front of their canvas.
    void PrepareLobbyCanvas() const;
    void ShowMain();
    void ShowPanel(const Section& section, std::string_view breadcrumbTitle);
    void ShowRoster();
    void ShowTeamManagement();
    void ShowPlayerDetailFromRoster(const PlayerRef& player);
    void BackFromPlayerDetail();
    static void OnStartGameButton();

private:
    const Section& Roster() const { return sections[0]; }
    const Section& TeamManagement() const { return sections[1]; }

    void HideAllPanels() const;
    void SetSelectedMenu(const MenuButtonUI* selected) const;
    void SetBreadcrumb(std::string_view title) const;
};

}  // namespace legacy
