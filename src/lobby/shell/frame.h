#pragma once

#include <string_view>

#include "ui/node.h"

/// What stays while pages change. Every node here is empty while no lobby is on show.
namespace FreshLobbyRuntime {

/// Makes the lobby's canvas with its backdrop, rail and top bar, and an empty content area.
void BuildFrame();

/// Also the owner of routines that outlast a page.
ui::Node LobbyCanvas();
/// Where the page on show is built.
ui::Node ContentRoot();
/// Covers the top bar, for what a page adds to it. Emptied with the page.
ui::Node TopBarExtras();
/// The parent of all pop-ups; see `OpenPopup`.
ui::Node PopupLayer();

/// Refreshes the frame, closes every pop-up and empties the content area, which it gives.
ui::Node ClearContent(std::string_view title, std::string_view subtitle);
/// Brings the rail, the date, the club's standing and the advance button up to date.
void RefreshFrame();

}  // namespace FreshLobbyRuntime
