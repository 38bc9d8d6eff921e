#include "bench/page_rebuilds.h"

#include <stdexcept>

#include "bench/kept_career.h"
#include "career/rollover/roster_upkeep.h"
#include "data/front_office_data_access.h"
#include "lobby/shell/frame.h"
#include "season/clock.h"
#include "ui/frame.h"

namespace {

/// The long career whose pages are measured, as each of these seasons reached its summer.
constexpr char kLeague[] = "MLB";

int SeasonOf(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

}  // namespace

void InKeptSeasons(benchmark::internal::Benchmark* run) {
    run->ArgName("season")->Unit(benchmark::kMillisecond)->Iterations(100);
    for (const int season : KeptCareer::kLateSeasons) run->Arg(season);
}

void LoadSummer(const benchmark::State& state) {
    if (const Result<> loaded = KeptCareer::Load(kLeague, SeasonOf(state), KeptCareer::Day::Summer);
        !loaded) {
        throw std::runtime_error(loaded.Error());
    }
    SeasonSimulationStore::PromoteToFirstTeam(FrontOfficeDataAccess::SelectedTeamId());
}

void ReachSummer(const benchmark::State& state) {
    if (SeasonSimulationStore::Today() !=
        KeptCareer::DateOf(SeasonOf(state), KeptCareer::Day::Summer))
        LoadSummer(state);
}

void TimeRebuilds(benchmark::State& state, const std::function<void()>& show) {
    ui::SetWindowSize({1600, 900});
    FreshLobbyRuntime::BuildFrame();
    show();
    ui::Paint();
    for (auto _ : state) {
        show();
        ui::RunFrame(0.0f);
        benchmark::DoNotOptimize(&ui::Paint());
    }
    ui::Reset();
}
