#pragma once

#include "ui/node.h"

namespace FreshLobbyRuntime {

/// The game's name, the club's, a button for each section and the way out. The caller places it.
ui::Node BuildNavigationRail(ui::Node root);
/// Highlights the active section, and names the club that the manager leads now.
void UpdateNavButtons(ui::Node rail);

}  // namespace FreshLobbyRuntime
