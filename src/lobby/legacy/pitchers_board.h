#pragma once

#include <string>
#include <vector>

#include "data/records/player_data.h"
#include "ui/node.h"

namespace legacy {

/// Shows a rotation of five and the bullpen, both picked by rating. It changes nothing.
class TeamManagementPitcherController {
public:
    explicit TeamManagementPitcherController(ui::Node panel) : panel_(panel) {}

    /// Fills the slots and the list that the panel has, or lays the panel out itself.
    void LoadPitchers();

    /// The ERA that the pitcher's rating promises.
    static std::string GetEraText(const PlayerData& pitcher);
    static void SetAbilityImages(ui::Node slot, float ability);
    static void SetStamina(ui::Node slot, int stamina);

private:
    bool BindSceneLayout();
    void BuildCodeLayout();

    ui::Node panel_;
    std::vector<ui::Node> starterSlotTargets_;  ///< What each of the five cards goes into.
    ui::Node bullpenContent_;
};

}  // namespace legacy
