#pragma once

#include <array>
#include <vector>

#include "match/live/manager_controls.h"
#include "match/live/match_display.h"
#include "ui/node.h"

namespace broadcast {

/// The lower half of the left panel, where up to two relievers throw themselves warm.
class BullpenLane {
public:
    BullpenLane(ui::Node panel, ManagerControls& manager);

    void Show(const std::vector<RelieverReadiness>& warming);
    void Animate(float gameSeconds) const;

private:
    struct BullpenSlotUi {
        ui::Node root;
        ui::Node nameText;
        ui::Node statusText;
        ui::Node pitcherMarker;
        ui::Node ballMarker;
        ui::Node progressFill;
        ui::Node percentText;
        ui::Node deployButton;
        PlayerRef pitcher;
        bool ready = false;
    };

    void BuildBullpenSlot(int index, ManagerControls& manager);

    ui::Node idleText_;
    ui::Node lane_;
    std::array<BullpenSlotUi, 2> slots_;
};

}  // namespace broadcast
