#pragma once

#include <benchmark/benchmark.h>

#include <functional>

/// Rebuilds a page 100 times in each season of the MLB bench career (1, 10 and 20), in
/// milliseconds. The benchmark's argument is the season.
void InKeptSeasons(benchmark::internal::Benchmark* run);

/// Loads the bench career on the summer day of the benchmark's season, and calls the first team
/// up: nobody has been called up for years, and an empty first team makes for empty pages.
void LoadSummer(const benchmark::State& state);

/// The same, unless the career is on that day already: pages that change nothing share one.
void ReachSummer(const benchmark::State& state);

/// Times `show` in the lobby of the running career, from the call to the finished triangles.
void TimeRebuilds(benchmark::State& state, const std::function<void()>& show);
