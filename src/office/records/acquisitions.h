#pragma once

#include <string>

/// How a club has come by its players. Money is in millions of won.
struct AcquisitionSummary {
    int trades = 0;
    int freeAgents = 0;
    int draftPicks = 0;
    int guaranteedMillion = 0;    ///< The free agents' bonuses and all their salaries.
    int cashAndBonusMillion = 0;  ///< Paid at once, for trades and to free agents.
    int playersSentAway = 0;
    std::string latestAcquisition;
    std::string latestDraftPick;  ///< The club's first pick of its latest draft.
};

namespace FreshLobbyRuntime {

/// Counts the accepted trades and contracts that the club itself proposed, and its draft picks.
AcquisitionSummary SummarizeAcquisitions(int teamId);

}  // namespace FreshLobbyRuntime
