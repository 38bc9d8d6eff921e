#pragma once

#include "core/date_time.h"
#include "core/files.h"

/// An MLB career, club 1 and seed 1, played by the plain manager with every database and saved
/// on the fifteenth of August of its first, tenth and twentieth seasons. It is played once, which
/// takes a few minutes, and its saves are kept in the build folder for every later run.
namespace LateCareerFixture {

/// The day on which the season's save is taken: 1, 10 or 20.
DateTime SaveDay(int season);

/// The season's save, played first if the build folder lacks it.
Files::Path SaveOf(int season);

/// Makes the season's save the running career.
void Enter(int season);

}  // namespace LateCareerFixture
