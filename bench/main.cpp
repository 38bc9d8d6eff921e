/*
 * Runs the registered benchmarks inside a sandbox that outlives them and the library's shutdown.
 */
#include <benchmark/benchmark.h>

#include "tests/core/support/sandbox.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const Sandbox sandbox;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
