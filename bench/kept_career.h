#pragma once

#include <string_view>

#include "core/date_time.h"
#include "core/files.h"
#include "core/result.h"

/// The careers that the benchmarks measure: a packaged league with every database, from seed 1, at
/// the club with id 1, played by the plain manager from its first day with auto-save off. Each day
/// asked for is played once and kept under bench_careers/ in the build folder; later calls, in
/// later runs too, load that save. Delete the folder to play them again after the rules have
/// changed.
namespace KeptCareer {

/// The mornings of a season that are kept: its opening day (March 20th) or midsummer (July 1st).
enum class Day { Opening, Summer };

/// The seasons of a long career whose summers the page and save benchmarks measure.
inline constexpr int kLateSeasons[] = {1, 10, 20};

/// That morning of a season of the career, the first season being 1.
DateTime DateOf(int season, Day day);

/// Makes the running game that career on that morning, as the game loads it, with the random
/// source seeded alike for every run.
Result<> Load(std::string_view leagueId, int season, Day day);

/// The kept save of that morning, played first if it is not kept yet.
Result<Files::Path> SaveOf(std::string_view leagueId, int season, Day day);

}  // namespace KeptCareer
