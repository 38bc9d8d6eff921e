#pragma once

#include <string_view>

#include "ui/node.h"

namespace FreshLobbyRuntime {

/// Starts the batters, pitchers or tactics page with its tabs, which take the top 9 % of the
/// content area. Gives that whole area.
ui::Node BeginTeamPage(int pageId);

/// An empty row for tabs across the top of a page.
ui::Node TabStrip(ui::Node page, std::string_view name);
void TabButton(ui::Node strip, std::string_view name, std::string_view label, bool selected,
               ui::Action action);

}  // namespace FreshLobbyRuntime
