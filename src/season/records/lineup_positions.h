#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "core/ref.h"
#include "data/records/player_data.h"
#include "data/records/positions.h"

/// Where the batters of one game played: each at the place that the lineup gave him, a substitute
/// at the place of the player whom he replaced. A player who changes places in the field has them
/// all, joined by "-" in the order he took them ("1B-C").
///
/// A game's two dozen men are found by a walk, which costs less than a hashed map to fill.
struct LineupPositions {
    /// Each player's places, in the order that he was first noted.
    std::vector<std::pair<int, std::string>> byPlayer;
    /// The slot in the batting order, from 1, of each starter and of each who came in for one.
    std::vector<std::pair<int, int>> slots;

    /// The lineup's entries are copies whose `position` is where they play.
    void NoteLineup(const RefList<PlayerData>& lineup);
    /// The newcomer takes the outgoing player's place as it is now, and his slot.
    void NoteSubstitute(int outgoingId, int newcomerId);
    /// The newcomer takes the outgoing player's slot in the batting order.
    void NoteSlot(int outgoingId, int newcomerId);
    /// 0 when nothing is known of the player.
    int SlotOf(int playerId) const;
    void NoteMove(int playerId, std::string_view place);
    /// Puts a player's places back to `places`, as they were noted earlier, so that the next move
    /// takes the place of those made since.
    void Restore(int playerId, std::string_view places);
    /// Gives the player these places, whatever he had, or notes him with them.
    void Place(int playerId, std::string_view places);
    /// Empty when nothing is known of the player.
    std::string_view Of(int playerId) const;
    /// Where the player is now, the last of his places; empty when nothing is known of him.
    std::string_view Current(int playerId) const;
    /// Whether he has only batted or run for another, and not yet taken the field.
    bool BattedOrRanOnly(int playerId) const {
        const std::string_view place = Current(playerId);
        return place == Positions::kPinchHitter || place == Positions::kPinchRunner;
    }

    /// The lineup with each man at the place where the box has him now: `placed(man, place)` gives
    /// the entry of each whose place is not his `position`.
    template <typename Placed>
    RefList<PlayerData> AtCurrentPlaces(const RefList<PlayerData>& lineup, Placed placed) const {
        return Map(lineup, [&](const PlayerRef& batter) {
            const std::string_view place = Current(batter->id);
            return place.empty() || place == batter->position ? batter : placed(*batter, place);
        });
    }
};
