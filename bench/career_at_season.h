#pragma once

#include <string_view>

#include "core/result.h"

/// Loads a career of a packaged league, with every database and auto-save off, on the opening day
/// of one of its seasons (March 20th, the first season being 1), as the plain manager played it
/// from club 1's first day. The first call for a league and season plays the career there and keeps
/// its save under bench_careers/ in the build folder; later calls, in later runs too, load that
/// save. Delete the folder to play them again.
Result<> LoadCareerAtSeason(std::string_view leagueId, int season);
