#pragma once

#include "match/live/manager_controls.h"
#include "match/live/match_display.h"
#include "ui/node.h"

// The two pop-ups behind "선수교체". Each returns its overlay, which it destroys when it is done,
// or nothing when there is nobody to choose.
namespace broadcast {

ui::Node BuildPitcherChangePopup(ui::Node root, const PitcherChangeOffer& offer,
                                 ManagerControls& manager);
ui::Node BuildPlayerChangePopup(ui::Node root, const RefList<PlayerData>& targets,
                                const RefList<PlayerData>& candidates, ManagerControls& manager);

}  // namespace broadcast
