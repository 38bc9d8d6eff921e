#pragma once

#include <boost/describe/class.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/ref.h"
#include "season/clock.h"

/// A scouting job under way. Its days are values of `ScoutingState::scoutDay`.
struct ScoutRequest {
    int playerId = 0;
    int dueDay = 0;
    int startDay = 0;
    int scoutId = 0;  ///< 0 when no scout was assigned.
    int accuracy = 0;
    std::string scoutName;
    std::string scope;
};
BOOST_DESCRIBE_STRUCT(ScoutRequest, (),
                      (playerId, dueDay, startDay, scoutId, accuracy, scoutName, scope))

/// A scout's finished report on one player.
struct ScoutReport {
    std::string id;
    int playerId = 0;
    std::string title;
    std::string body;
    std::string grade;         ///< "A" to "F".
    float playerDots = 0.0f;   ///< His ability as the scout saw it.
    float compareDots = 0.0f;  ///< That of the club's own player he is measured against.
    std::string compareName;
    std::string scoutName;
    int scoutId = 0;
    int accuracy = 0;
    std::string recommendation;
    std::string scope;
    DateTime sentAt = SeasonSimulationStore::CurrentDate();
};

/// The scout department's share of a career. It is saved whole; assigning `{}` starts afresh.
struct ScoutingState {
    RefList<ScoutReport> scoutReports;               ///< Newest first, one for each player.
    std::vector<ScoutRequest> pendingScoutRequests;  ///< In the order in which they were given.
    std::set<int> focusedPlayerIds;                  ///< The club's recruitment targets.
    std::set<int> scoutingPlayerIds;
    int scoutDay = 0;
};

namespace FreshLobbyRuntime {

ScoutingState& Scouting();

/// The report on that player, or null.
Ref<ScoutReport> ScoutReportFor(int playerId);

}  // namespace FreshLobbyRuntime
