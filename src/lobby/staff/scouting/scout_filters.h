#pragma once

#include "office/recruitment/player_search.h"
#include "ui/node.h"

/// One set of conditions narrows the player database, the focus list and the recommendations. An
/// edit counts at once, but the list on show follows only when it is applied.
namespace FreshLobbyRuntime {

ScoutFilters& ActiveScoutFilters();

/// The search bar of the player database.
void BuildScoutFilters(ui::Node card);
/// A button that opens the pop-up with the further conditions.
ui::Node ScoutFilterButton(ui::Node parent, std::string_view name);

}  // namespace FreshLobbyRuntime
