/*
 * Keeps one scouting state for the whole program, built on first use, and looks up a player's
 * report in it.
 */
#include "office/scouting/scouting_state.h"

#include "core/lists.h"

namespace FreshLobbyRuntime {

ScoutingState& Scouting() {
    static ScoutingState state;
    return state;
}

Ref<ScoutReport> ScoutReportFor(int playerId) {
    return FirstWhere(Scouting().scoutReports, [playerId](const Ref<ScoutReport>& report) {
        return report->playerId == playerId;
    });
}

}  // namespace FreshLobbyRuntime
