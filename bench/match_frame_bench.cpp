/*
 * Times frames of a match at four times speed, and starts a new career and match, untimed,
 * whenever the running one finishes.
 */
#include <benchmark/benchmark.h>

#include "core/random.h"
#include "match_screen/match_screen.h"
#include "tests/save/support/career_fixture.h"
#include "ui/frame.h"

namespace {

CleanGameSimulation& StartWatching() {
    ui::Reset();
    ui::SetWindowSize({1600, 900});
    StartCareer();
    CleanGameSimulation& match = BuildMatchScene([] {});
    match.SetPlaybackSpeed(4.0f);
    return match;
}

/// One frame of the match screen at 4x: play, markers, layout and triangles.
void MatchFrame(benchmark::State& state) {
    Random::Seed(1);
    const CleanGameSimulation* match = &StartWatching();
    for (auto _ : state) {
        // The step is fixed at a sixtieth of a second, however long the frame really took.
        ui::RunFrame(1.0f / 60.0f);
        benchmark::DoNotOptimize(&ui::Paint());
        if (match->IsFinished()) {
            state.PauseTiming();
            // The pointer has to be replaced, because starting again resets the interface that the
            // finished match was built in.
            match = &StartWatching();
            state.ResumeTiming();
        }
    }
    ui::Reset();
}
BENCHMARK(MatchFrame)->Unit(benchmark::kMillisecond)->Iterations(20000);

}  // namespace
