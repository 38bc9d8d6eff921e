#pragma once

#include "data/records/player_data.h"
#include "ui/node.h"

namespace FreshLobbyRuntime {

/// Fills a preview card with the three contracts that end first.
void BuildScoutContractPreview(ui::Node card, const RefList<PlayerData>& players);

}  // namespace FreshLobbyRuntime
