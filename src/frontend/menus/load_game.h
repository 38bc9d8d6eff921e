#pragma once

#include "ui/node.h"

namespace ModeSelectController {

/// The list of saves, to search, load or delete.
void ShowLoadGameOverlay(ui::Node canvas);

}  // namespace ModeSelectController
