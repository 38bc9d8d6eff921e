/*
 * Times posing the intro's pitcher at one fixed moment, with or without capturing the screen.
 */
#include <benchmark/benchmark.h>

#include "core/resources.h"
#include "frontend/intro/pitch_cinematic.h"
#include "tests/frontend/support/intro_fixtures.h"
#include "tests/ui/support/screen_driver.h"
#include "ui/scene.h"

namespace {

/// One frame of the pitcher: posed only, or also drawn and read back.
void IntroPitcherFrame(benchmark::State& state, bool drawn) {
    ScreenDriver screen;
    Resources::UseOverlay(IntroFixtures());
    const auto cinematic = StartupIntro3D::TryCreate(ui::AddCanvas("Intro"));
    Resources::UseOverlay({});
    // One capture before the loop keeps the costs of a first drawing out of the measurement.
    if (drawn) screen.Capture();
    for (auto _ : state) {
        cinematic->ApplyFrame(2.5f);
        if (drawn) screen.Capture();
    }
}
BENCHMARK_CAPTURE(IntroPitcherFrame, posed, false)->Unit(benchmark::kMillisecond);
// Wall time is reported here because CPU time would leave out any waiting while the frame is drawn
// and read back.
BENCHMARK_CAPTURE(IntroPitcherFrame, drawn, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
