#pragma once

#include "office/statistics/leader_boards.h"
#include "ui/node.h"

namespace FreshLobbyRuntime {

/// The ranking pop-up, on the standings.
void OpenTeamRankingModal();
/// The ranking pop-up, on the category that the home card shows for hitters or for pitchers.
void OpenPlayerRankingModal(bool pitchers);
/// Category tabs and the top five, in a view that covers the home card. It remembers the category.
void BuildCompactPlayerRankingView(ui::Node view, bool pitchers, const SeasonLines& leaguePlayers);

}  // namespace FreshLobbyRuntime
