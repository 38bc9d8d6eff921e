#pragma once

#include "core/ref.h"
#include "data/records/player_data.h"

enum class RosterFilter { All, FirstTeam, SecondTeam };
enum class RosterSortKey { Default, Number, Name, Position, Age, Overall, Condition, Health };

struct RosterOrder {
    RosterSortKey rosterSortKey = RosterSortKey::Default;
    bool rosterSortDescending = false;

    /// Reverses the order by the present key, or starts one by another key in its usual direction.
    void Toggle(RosterSortKey key);
};

// The user's squad as a list.
namespace FreshLobbyRuntime {

/// Prospects count with the second team; a player away on service is on neither.
bool PlayerMatchesRosterFilter(const PlayerData& player, RosterFilter filter);
/// By default batters before pitchers, then by position, the best first.
RefList<PlayerData> SortRosterPlayers(const RefList<PlayerData>& players, RosterOrder order = {});
RefList<PlayerData> RosterRows(RosterFilter filter, RosterOrder order = {});

/// The user's player who wears the number, or null.
PlayerRef SquadNumberHolder(int number);
/// A team-mate who wore the number is left without one.
void AssignPlayerNumber(PlayerData& player, int number);

}  // namespace FreshLobbyRuntime
