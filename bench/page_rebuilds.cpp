#include "bench/page_rebuilds.h"

#include "bench/late_career_fixture.h"
#include "career/rollover/roster_upkeep.h"
#include "data/front_office_data_access.h"
#include "lobby/shell/frame.h"
#include "season/clock.h"
#include "ui/frame.h"

namespace {

int SeasonOf(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

}  // namespace

void InKeptSeasons(benchmark::internal::Benchmark* run) {
    run->ArgName("season")->Unit(benchmark::kMillisecond)->Iterations(100);
    for (const int season : LateCareer::kKeptSeasons) run->Arg(season);
}

void LoadSummer(const benchmark::State& state) {
    LateCareer::Load(SeasonOf(state));
    SeasonSimulationStore::PromoteToFirstTeam(FrontOfficeDataAccess::SelectedTeamId());
}

void ReachSummer(const benchmark::State& state) {
    if (SeasonSimulationStore::Today() != LateCareer::Summer(SeasonOf(state))) LoadSummer(state);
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
