/*
 * Keeps one long career as a save for each kept season, all made in a single play-through, and
 * loads the one asked for. The play moves through the seasons without starting over, so one
 * missing or unloadable save means playing the whole career again and rewriting the others too.
 * The storage root is redirected only around the calls that need the bench folder. Failures are
 * thrown as exceptions.
 */
#include "bench/late_career_fixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "career/draft/draft_day.h"
#include "career/draft/draft_picks.h"
#include "core/random.h"
#include "data/front_office_data_access.h"
#include "data/league_catalog.h"
#include "office/day/vacation.h"
#include "save/loading.h"
#include "save/save_paths.h"
#include "save/saving.h"
#include "season/clock.h"
#include "tests/save/support/career_fixture.h"

namespace LateCareer {
namespace {

constexpr int kFirstYear = 2026;

Files::Path Folder() {
    return Files::Path(PENNANTRY_BUILD_FOLDER) / "bench_careers";
}

std::string SlotId(int season) {
    return fmt::format("mlb_seed1_season{}", season);
}

/// Saves the running career under the slot of that season, in the build folder.
void Keep(int season) {
    GameSaveService::SetStorageRootOverride(Folder());
    const bool saved = GameSaveService::SaveSlot(SlotId(season), "");
    // The root is put back before the result is checked, so a failed save does not leave later
    // saves going to the bench folder.
    GameSaveService::SetStorageRootOverride({});
    if (!saved) throw std::runtime_error("the bench career could not be saved");
}

/// Plays the career from its first day to the last kept one, keeping each on its way.
void PlayAndKeep() {
    fmt::print(stderr, "Playing the bench career once; it is kept in {}\n", Folder().string());
    Random::Seed(1);
    StartCareer("MLB", 1, LeagueSetupCatalog::DefaultDatabaseCountries());
    // The seasons must be listed in ascending order: the career only moves forward, and an earlier
    // summer after a later one would fail the date check below.
    for (const int season : kKeptSeasons) {
        // The number of leaves is capped, at 15 for season 1 and 110 for season 20, so a career
        // that stops advancing ends in the exception below instead of an endless loop.
        const DateTime day = Summer(season);
        // Every draft day ends a vacation.
        for (int leaves = 0; leaves < 5 * season + 10 && SeasonSimulationStore::Today() < day;
             ++leaves) {
            if (SeasonSimulationStore::IsDraftAwaitingDecision()) {
                SeasonSimulationStore::DelegateDraftToCoaches(
                    FrontOfficeDataAccess::SelectedTeamId());
            }
            FreshLobbyRuntime::RunVacationInstant({.target = day});
        }
        // This catches a career that went past the day as well as one that fell short of it.
        if (SeasonSimulationStore::Today() != day) throw std::runtime_error("the career got stuck");
        Keep(season);
    }
}

bool IsKept(int season) {
    return std::ranges::find(kKeptSeasons, season) != std::end(kKeptSeasons);
}

}  // namespace

// Season 1 gives 2026 and season 20 gives 2045.
DateTime Summer(int season) {
    return DateTime(kFirstYear + season - 1, 7, 1);
}

Files::Path SaveOf(int season) {
    // Checked first, because playing the career would not produce a file for such a season.
    if (!IsKept(season)) throw std::invalid_argument("that season of the bench career is not kept");
    GameSaveService::SetStorageRootOverride(Folder());
    Files::Path path = GameSaveService::LocalPath(SlotId(season));
    GameSaveService::SetStorageRootOverride({});
    if (!Files::IsFile(path)) PlayAndKeep();
    return path;
}

void Load(int season) {
    if (GameSaveService::LoadFile(SaveOf(season))) return;
    PlayAndKeep();
    if (!GameSaveService::LoadFile(SaveOf(season))) {
        throw std::runtime_error("the bench career does not load");
    }
}

}  // namespace LateCareer
