#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "core/date_time.h"

/// The middle of a tenth season.
inline constexpr DateTime kTenthSummer(2035, 7, 1);

/// Starts an MLB career with all databases and plays it, on vacation, up to that day.
void PlayCareerUntil(DateTime day);

/// Plays such a career to `kTenthSummer`, unless it is there: pages that change nothing share one.
void ReachTenthSummer();

/// Times `show` in the lobby of the running career, from the call to the finished triangles.
void TimeRebuilds(benchmark::State& state, const std::function<void()>& show);
