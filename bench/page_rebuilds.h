#pragma once

#include <benchmark/benchmark.h>

#include <functional>

/// Rebuilds a page 100 times in each season of the MLB bench career (1, 10 and 20), in
/// milliseconds. The benchmark's argument is the season.
void InKeptSeasons(benchmark::internal::Benchmark* run);

/// Loads the bench career on the summer day of the benchmark's season, and calls the first team
/// up: nobody has been called up for years, and an empty first team makes for empty pages.
void LoadSummer(const benchmark::State& state);

/// The same, unless the career running is the one the previous repetition of this benchmark left
/// on that day. No other benchmark's career is kept: showing a page changes the career it is shown
/// in (the home page files the day's news, every page joins the history behind the back button).
/// The benchmark is told by its function and, where one function times several pages, its page's.
void ReachSummer(const benchmark::State& state, const void* benchmark, const void* page);

template <class Benchmark, class Page = void()>
void ReachSummer(const benchmark::State& state, Benchmark* benchmark, Page* page = nullptr) {
    ReachSummer(state, reinterpret_cast<const void*>(benchmark),
                reinterpret_cast<const void*>(page));
}

/// Times `show` in the lobby of the running career, from the call to the finished triangles.
void TimeRebuilds(benchmark::State& state, const std::function<void()>& show);
