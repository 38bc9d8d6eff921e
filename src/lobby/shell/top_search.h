#pragma once

#include "ui/node.h"

namespace FreshLobbyRuntime {

/// The box that finds clubs and players by name, empty and in place of an earlier one.
void BuildTopSearchArea(ui::Node bar);

}  // namespace FreshLobbyRuntime
