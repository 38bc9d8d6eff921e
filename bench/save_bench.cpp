#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "data/league_catalog.h"

#include "save/loading.h"
#include "save/save_list.h"
#include "save/save_paths.h"
#include "save/saving.h"
#include "tests/save/support/career_fixture.h"
#include "tools/career/plain_manager.h"

namespace {

/// A late-season Korean career with all databases, saved as "bench" in a folder of its own.
void SaveLateSeasonCareer(const benchmark::State&) {
    std::filesystem::remove_all(GameSaveService::LocalDirectory());
    StartCareer("KBO", 1, LeagueSetupCatalog::DefaultDatabaseCountries());
    if (!PlainManager::PlayUntil({2026, 9, 12})) std::abort();
    GameSaveService::SaveSlot("bench", "");
}

void SaveCareer(benchmark::State& state) {
    for (auto _ : state) {
        if (!GameSaveService::SaveSlot("bench", "")) state.SkipWithError("not saved");
    }
    state.counters["MB"] = GameSaveService::ListSlots().at(0).fileSizeBytes / 1e6;
}

void LoadCareer(benchmark::State& state) {
    const GameSaveSlotInfo slot = GameSaveService::ListSlots().at(0);
    for (auto _ : state) {
        if (!GameSaveService::LoadSlot(slot)) state.SkipWithError("not loaded");
    }
}

void ListTwentySaves(benchmark::State& state) {
    for (int i = 1; i < 20; ++i) GameSaveService::SaveSlot(fmt::format("bench_{}", i), "");
    for (auto _ : state) benchmark::DoNotOptimize(GameSaveService::ListSlots());
}

BENCHMARK(SaveCareer)->Setup(SaveLateSeasonCareer)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadCareer)->Setup(SaveLateSeasonCareer)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ListTwentySaves)
    ->Setup(SaveLateSeasonCareer)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
