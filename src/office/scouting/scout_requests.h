#pragma once

#include "data/records/player_data.h"

enum class ScoutOrder { Started, AlreadyUnderWay, AlreadyReported };

namespace FreshLobbyRuntime {

/// Makes the player a recruitment target, and sends a scout unless he has been or is being seen.
ScoutOrder RequestScoutReport(const PlayerData& player);

/// Turns every job that is due into a report.
void ProcessScoutReports();

/// Lets one scouting day pass, and delivers what is due then.
void AdvanceScoutDay();

}  // namespace FreshLobbyRuntime
