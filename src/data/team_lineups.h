#pragma once

#include "core/ref.h"

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

/// One place in a stored batting order.
struct BatterLineupSlot {
    int battingOrder = 0;
    int playerId = 0;  ///< 0 once the player has left the club.
    std::string position;
};
BOOST_DESCRIBE_STRUCT(BatterLineupSlot, (), (battingOrder, playerId, position))

/// A club's stored batting order and starting pitchers.
struct TeamLineupData {
    int teamId = 0;
    std::vector<BatterLineupSlot> batters;
    std::vector<int> starterPitcherIds;  ///< 0 marks an emptied place.

    /// Fills that place of the order, appending a slot when it has none yet.
    void SetBatter(int battingOrder, int playerId, std::string_view position);
};
BOOST_DESCRIBE_STRUCT(TeamLineupData, (), (teamId, batters, starterPitcherIds))

/// Keeps one stored lineup for each club. Games take theirs from the manager's lineup state
/// instead.
class TeamLineupManager {
public:
    static TeamLineupManager& Instance();

    /// The club's live lineup, empty at first.
    Ref<TeamLineupData> GetLineup(int teamId);

    /// Stores the lineup under its club and notes that the career has changed.
    void SaveLineup(const Ref<TeamLineupData>& lineup);

    /// The stored lineups themselves, in the order in which their clubs were first stored.
    RefList<TeamLineupData> CaptureAll() const { return teamLineups_; }

    void RestoreAll(const RefList<TeamLineupData>& lineups);

private:
    void Store(const Ref<TeamLineupData>& lineup);

    RefList<TeamLineupData> teamLineups_;
};
