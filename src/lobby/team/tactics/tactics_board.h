#pragma once

#include "ui/node.h"

namespace FreshLobbyRuntime {

/// The tactics page below team management's tab strip.
void BuildTacticsManagement(ui::Node page);

}  // namespace FreshLobbyRuntime
