#pragma once

#include "ui/node.h"

namespace FreshLobbyRuntime {

/// History buttons, date, page title, club, search and the advance button. The caller places it.
ui::Node BuildTopBar(ui::Node root);
void UpdateTopBar(ui::Node bar);

}  // namespace FreshLobbyRuntime
