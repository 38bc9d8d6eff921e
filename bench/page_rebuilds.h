#pragma once

#include <benchmark/benchmark.h>

#include <functional>

/// Rebuilds a page 100 times in each season of the MLB bench career (1, 10 and 20), in
/// milliseconds. The benchmark's argument is the season.
void InKeptSeasons(benchmark::internal::Benchmark* run);

/// Loads the bench career on the summer day of the benchmark's season, and calls the first team
/// up: nobody has been called up for years, and an empty first team makes for empty pages. Every
/// benchmark loads its own: showing a page changes the career it is shown in (the home page files
/// the day's news, every page joins the history behind the back button).
void LoadSummer(const benchmark::State& state);

/// Times `show` in the lobby of the running career, from the call to the finished triangles.
void TimeRebuilds(benchmark::State& state, const std::function<void()>& show);
