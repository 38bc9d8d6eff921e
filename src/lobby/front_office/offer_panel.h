#pragma once

#include <string_view>

#include "data/records/player_data.h"

/// The overlay in which the manager writes one offer for one player and sends it.
namespace FreshLobbyRuntime {

/// Opens the panel anew, or says in a notice why the market is closed for the player.
void OpenTransferOfferPanel(const PlayerRef& player);

/// Shows the editor's present terms, if the panel is open.
void RefreshOpenOfferPanel(const PlayerRef& player);

void CloseTransferOfferPanel();

/// Opens the panel on the terms of a counter offer, in place of its article.
void EditCounterOfferFromNews(std::string_view offerId);

}  // namespace FreshLobbyRuntime
