#pragma once

#include "match/live/manager_controls.h"
#include "ui/node.h"

namespace broadcast {

/// The user's fielders on a picture of the field. Dragging one onto another swaps them.
ui::Node BuildLivePositionBoard(ui::Node parent, ManagerControls& manager);

}  // namespace broadcast
