#pragma once

#include <string>
#include <string_view>

#include "core/ordered_map.h"
#include "core/ref.h"
#include "data/records/player_data.h"

/// Where the batters of one game played: each at the place that the lineup gave him, a substitute
/// at the place of the player whom he replaced. A player keeps the first place that he took.
struct LineupPositions {
    OrderedMap<int, std::string> byPlayer;

    /// The lineup's entries are copies whose `position` is where they play.
    void NoteLineup(const RefList<PlayerData>& lineup);
    void NoteSubstitute(int outgoingId, int newcomerId);
    /// Empty when nothing is known of the player.
    std::string_view Of(int playerId) const;
};
