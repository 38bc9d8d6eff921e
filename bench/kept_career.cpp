/*
 * Turns a league, a season and a day into a save file, plays the career up to that day when the
 * file is missing, and makes it the running game. Loading goes through the lookup of the save,
 * which may leave a freshly played career running; the file is loaded over it all the same, so
 * first and later calls end alike. Failures travel back as results, and the caller decides whether
 * to stop.
 */
#include "bench/kept_career.h"

#include <fmt/format.h>

#include "core/files.h"
#include "core/random.h"
#include "data/league_catalog.h"
#include "save/loading.h"
#include "save/replaced_careers.h"
#include "save/save_paths.h"
#include "save/save_settings.h"
#include "save/saving.h"
#include "season/clock.h"
#include "tests/save/support/career_fixture.h"
#include "tools/career/plain_manager.h"

namespace KeptCareer {
namespace {

constexpr char kSlotId[] = "bench_career";

// Season 10 of "MLB" gives "MLB-season-10" for the opening day and "MLB-season-10-july-1" for the
// summer, so the two days do not overwrite each other.
Files::Path KeptSave(std::string_view leagueId, int season, Day day) {
    return Files::Path(PENNANTRY_BUILD_FOLDER) / "bench_careers" /
           fmt::format("{}-season-{}{}{}", leagueId, season, day == Day::Summer ? "-july-1" : "",
                       GameSaveService::kExtension);
}

Result<> PlayAndKeep(std::string_view leagueId, const DateTime& date, const Files::Path& kept) {
    fmt::print(stderr, "Playing the bench career once; it is kept as {}\n", kept.string());
    StartCareer(leagueId, 1, LeagueSetupCatalog::DefaultDatabaseCountries());
    if (Result<> played = PlainManager::PlayUntil(date); !played) return played;
    // The career goes to an ordinary slot first and is copied from there, so each career kept
    // overwrites that slot.
    if (!GameSaveService::SaveSlot(kSlotId, "")) return Failure{"the career could not be saved"};
    if (Result<> made = Files::CreateFolders(kept.parent_path()); !made) return made;
    return Files::CopyAtomically(GameSaveService::LocalPath(kSlotId), kept);
}

}  // namespace

// Season 1 adds no years to the base date and season 10 adds nine. The summer takes only the year
// from that opening day.
DateTime DateOf(int season, Day day) {
    const DateTime opening = SeasonSimulationStore::SaveBaseDate().AddYears(season - 1);
    return day == Day::Opening ? opening : DateTime(opening.Year(), 7, 1);
}

Result<Files::Path> SaveOf(std::string_view leagueId, int season, Day day) {
    Files::Path kept = KeptSave(leagueId, season, day);
    if (Files::IsFile(kept)) return kept;
    // Seeded only when a career has to be played; finding a kept file leaves the random source as
    // it was.
    Random::Seed(1);
    if (Result<> made = PlayAndKeep(leagueId, DateOf(season, day), kept); !made) {
        return Failure{made.Error()};
    }
    return kept;
}

Result<> Load(std::string_view leagueId, int season, Day day) {
    const Result<Files::Path> kept = SaveOf(leagueId, season, day);
    if (!kept) return Failure{kept.Error()};
    // The random source is not saved: seeding it makes every run from the save play alike.
    Random::Seed(1);
    // The setting stays off after the load, so a benchmark that measures auto-saves has to turn it
    // on after calling this.
    GameSaveSettings::SetAutoSaveEnabled(false);
    Result<> loaded = GameSaveService::LoadFile(*kept);
    // What is measured next should not share the machine with freeing the career replaced.
    GameSaveService::AwaitFreedCareers();
    return loaded;
}

}  // namespace KeptCareer
