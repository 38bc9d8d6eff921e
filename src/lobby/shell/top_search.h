#pragma once

#include "ui/node.h"

namespace FreshLobbyRuntime {

/// The box that finds clubs and players by name.
void BuildTopSearchArea(ui::Node bar);

}  // namespace FreshLobbyRuntime
