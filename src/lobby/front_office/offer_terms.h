#pragma once

#include "data/records/player_data.h"
#include "ui/node.h"

/// The two forms that can fill the offer panel's terms area.
namespace FreshLobbyRuntime {

/// For a free agent and for a renewal alike.
void BuildContractOfferTerms(ui::Node form, const PlayerRef& player);
void BuildTradeOfferTerms(ui::Node form, const PlayerRef& player);

}  // namespace FreshLobbyRuntime
