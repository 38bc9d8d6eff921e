#pragma once

#include "core/date_time.h"
#include "core/files.h"

// One MLB career with all databases, from seed 1, at the club with id 1: the long career that the
// benchmarks measure. It is played once, on vacation, and kept in the build folder on the morning
// of July 1st of its first, tenth and twentieth seasons. Delete `bench_careers` there to play it
// again after the rules have changed.
namespace LateCareer {

/// The seasons kept.
inline constexpr int kKeptSeasons[] = {1, 10, 20};

/// July 1st of that season of the career, the first being 2026.
DateTime Summer(int season);

/// The save of the career on the `Summer` of a kept season; the career is played first when it is
/// missing.
Files::Path SaveOf(int season);

/// Makes the running game that career on that day, as the game loads it. A save that no longer
/// loads is played again.
void Load(int season);

}  // namespace LateCareer
