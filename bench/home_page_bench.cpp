#include <benchmark/benchmark.h>

#include "career/draft/draft_day.h"
#include "career/draft/draft_picks.h"
#include "core/random.h"
#include "data/front_office_data_access.h"
#include "lobby/home/home_page.h"
#include "lobby/shell/lobby_scene.h"
#include "office/day/vacation.h"
#include "office/news/news_archive.h"
#include "season/clock.h"
#include "tests/save/support/career_fixture.h"
#include "ui/frame.h"

namespace {

/// The home page in the middle of a tenth MLB season, from the call to the finished triangles.
void HomePage(benchmark::State& state) {
    Random::Seed(1);
    StartCareer("MLB");
    const VacationPlan away{.target = DateTime(2035, 7, 1)};
    // Every draft day ends a vacation.
    for (int leaves = 0; leaves < 30 && SeasonSimulationStore::Today() < away.target; ++leaves) {
        FreshLobbyRuntime::RunVacationInstant(away);
        if (SeasonSimulationStore::IsDraftAwaitingDecision())
            SeasonSimulationStore::DelegateDraftToCoaches(FrontOfficeDataAccess::SelectedTeamId());
    }
    if (SeasonSimulationStore::Today() != away.target) {
        state.SkipWithError("the career did not reach its tenth season");
        return;
    }

    ui::SetWindowSize({1600, 900});
    FreshLobbyRuntime::Build();
    ui::Paint();
    for (auto _ : state) {
        FreshLobbyRuntime::ShowHome();
        ui::RunFrame(0.0f);
        benchmark::DoNotOptimize(&ui::Paint());
    }
    state.counters["articles"] = FreshLobbyRuntime::News().marketNewsInbox.Records().size();
    ui::Reset();
}
BENCHMARK(HomePage)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
