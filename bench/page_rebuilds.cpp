#include "bench/page_rebuilds.h"

#include <stdexcept>

#include "career/draft/draft_day.h"
#include "career/draft/draft_picks.h"
#include "career/rollover/roster_upkeep.h"
#include "core/random.h"
#include "data/front_office_data_access.h"
#include "data/league_catalog.h"
#include "lobby/shell/frame.h"
#include "office/day/vacation.h"
#include "season/clock.h"
#include "tests/save/support/career_fixture.h"
#include "ui/frame.h"

void PlayCareerUntil(DateTime day) {
    Random::Seed(1);
    StartCareer("MLB", 1, LeagueSetupCatalog::DefaultDatabaseCountries());
    // Every draft day ends a vacation.
    for (int leaves = 0; leaves < 30 && SeasonSimulationStore::Today() < day; ++leaves) {
        if (SeasonSimulationStore::IsDraftAwaitingDecision())
            SeasonSimulationStore::DelegateDraftToCoaches(FrontOfficeDataAccess::SelectedTeamId());
        FreshLobbyRuntime::RunVacationInstant({.target = day});
    }
    if (SeasonSimulationStore::Today() != day) throw std::runtime_error("the career got stuck");
    // Nobody has been called up for years, and an empty first team makes for empty pages.
    SeasonSimulationStore::PromoteToFirstTeam(FrontOfficeDataAccess::SelectedTeamId());
}

void ReachTenthSummer() {
    if (SeasonSimulationStore::Today() != kTenthSummer) PlayCareerUntil(kTenthSummer);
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
