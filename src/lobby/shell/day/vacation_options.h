#pragma once

#include "ui/node.h"

namespace FreshLobbyRuntime {

/// Asks, over the month calendar, until when and on what terms the manager is away.
void OpenVacationModal(ui::Node calendar);

}  // namespace FreshLobbyRuntime
