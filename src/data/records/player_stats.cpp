/*
 * Finds an attribute's member pointer by its key, matched exactly, upper and lower case included.
 */
#include "data/records/player_stats.h"

#include "core/lists.h"

StatField FindStatField(std::string_view key) {
    return FirstWhere(kPlayerAttributes,
                      [key](const PlayerAttribute& row) { return row.key == key; })
        .field;
}
