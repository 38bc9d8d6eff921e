/*
 * Lists the user's squad, filtered and sorted, and hands out shirt numbers. RosterRows filters the
 * players, puts them in id order and passes them to SortRosterPlayers, which sorts by position and
 * then by the chosen key. These passes build on one another: each relies on the sort leaving equal
 * rows in the order it received them.
 */
#include "office/squad/roster.h"

#include <string_view>
#include <tuple>
#include <utility>

#include "core/lists.h"
#include "core/text.h"
#include "data/records/roster_levels.h"
#include "season/lookups/player_lookups.h"

void RosterOrder::Toggle(RosterSortKey key) {
    using enum RosterSortKey;
    // These keys start with the largest value on top; the others start ascending.
    const bool bestFirst = key == Overall || key == Condition || key == Health;
    // This must run before the key is replaced, as it compares with the old one. Going from Age to
    // Overall starts descending, and a second Overall turns it ascending.
    rosterSortDescending = key == rosterSortKey ? !rosterSortDescending : bestFirst;
    rosterSortKey = key;
}

namespace FreshLobbyRuntime {
namespace {

/// A number or a text; the other half is the same for everybody.
std::pair<float, std::string_view> SortValue(const PlayerData& player, RosterSortKey key) {
    switch (key) {
        case RosterSortKey::Number:
            return {player.number, ""};
        case RosterSortKey::Name:
            return {0, player.name};
        case RosterSortKey::Position:
            return {PositionRank(player.position), ""};
        case RosterSortKey::Age:
            return {player.age, ""};
        case RosterSortKey::Overall:
            return {player.GetCurrentOverallRating(), ""};
        case RosterSortKey::Condition:
            return {player.condition, ""};
        case RosterSortKey::Health:
            return {CurrentHealthPercent(player), ""};
        case RosterSortKey::Default:
            break;
    }
    // The default key gives everybody the same value, so sorting by it leaves the order by
    // position as it was.
    return {};
}

}  // namespace

bool PlayerMatchesRosterFilter(const PlayerData& player, RosterFilter filter) {
    if (filter == RosterFilter::FirstTeam) return IsFirstTeamPlayer(player);
    // All takes every player, whatever his roster level, so it can show more than the other two
    // filters together.
    return filter == RosterFilter::All ||
           IsOneOf(player.roster_level, {RosterLevels::kSecondTeam, RosterLevels::kProspect});
}

RefList<PlayerData> SortRosterPlayers(const RefList<PlayerData>& players, RosterOrder order) {
    const bool byDefault = order.rosterSortKey == RosterSortKey::Default;
    const RefList<PlayerData> byPosition = SortedBy(players, [=](const PlayerRef& player) {
        // False sorts before true, which puts batters first. Under any other key the rating is
        // replaced by a constant, so players who tie on that key follow by position and name.
        return std::tuple(player->IsPitcher(), PositionRank(player->position),
                          Descending(byDefault ? player->GetCurrentOverallRating() : 0.0f),
                          player->name);
    });
    const auto value = [=](const PlayerRef& player) {
        return SortValue(*player, order.rosterSortKey);
    };
    return order.rosterSortDescending ? SortedByDescending(byPosition, value)
                                      : SortedBy(byPosition, value);
}

RefList<PlayerData> RosterRows(RosterFilter filter, RosterOrder order) {
    const RefList<PlayerData> listed = Filter(GetPlayers(), [=](const PlayerRef& player) {
        return PlayerMatchesRosterFilter(*player, filter);
    });
    // Sorting by id first settles complete ties, such as two namesakes in one position, the same
    // way each time.
    return SortRosterPlayers(SortedBy(listed, &PlayerData::id), order);
}

// Since 0 marks a player without a number, asking for 0 finds someone who has none.
PlayerRef SquadNumberHolder(int number) {
    return FirstWhere(GetPlayers(),
                      [=](const PlayerRef& player) { return player->number == number; });
}

void AssignPlayerNumber(PlayerData& player, int number) {
    // Cleared before the search, so that he is not himself found as the holder of a number he
    // already wears, which could hide a team-mate with the same one.
    player.number = 0;
    if (const PlayerRef holder = SquadNumberHolder(number)) holder->number = 0;
    player.number = number;
}

}  // namespace FreshLobbyRuntime
