/*
 * Splits hits by bases: 10 hits with 2 doubles and 1 home run make 7 + 4 + 4 = 15 total bases.
 */
#pragma once

#include <algorithm>

#include "season/records/season_records.h"

inline int Singles(const PlayerSeasonRecord& record) {
    return std::max(0, record.hits - record.doubles - record.triples - record.homeRuns);
}

inline int TotalBases(const PlayerSeasonRecord& record) {
    return Singles(record) + 2 * record.doubles + 3 * record.triples + 4 * record.homeRuns;
}
