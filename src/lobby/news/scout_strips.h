#pragma once

#include <string>
#include <string_view>

#include "data/records/player_data.h"
#include "office/scouting/scouting_state.h"
#include "ui/node.h"

namespace FreshLobbyRuntime {

/// A scouting grade's colour, wherever it is shown.
Color ScoutGradeColor(std::string_view grade);

// Strips about one player, for a news panel.
void NewsScoutMetrics(ui::Node panel, const ScoutReport& report);
void NewsSeasonRecordCard(ui::Node panel, const PlayerData& player);

}  // namespace FreshLobbyRuntime
