/*
 * Plays a career to the opening day of a season once, copies its save beside the running binary,
 * and loads that copy from then on. When the copy is missing, playing leaves its own career
 * running, yet the kept file is still loaded over it, so a first call and a later one start from
 * the same state. Failures on the way are returned to the caller.
 */
#include "bench/career_at_season.h"

#include <fmt/format.h>

#include <filesystem>

#include "core/files.h"
#include "core/random.h"
#include "data/league_catalog.h"
#include "save/loading.h"
#include "save/save_paths.h"
#include "save/save_settings.h"
#include "save/saving.h"
#include "season/clock.h"
#include "tests/save/support/career_fixture.h"
#include "tools/career/plain_manager.h"

namespace {

constexpr char kSlotId[] = "bench_career";

// The folder comes from the executable's own location, not from the working directory. League
// "KBO" and season 10 give the name "KBO-season-10" plus the save extension.
Files::Path KeptSave(std::string_view leagueId, int season) {
    std::error_code ignored;
    const Files::Path build =
        std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    return build / "bench_careers" /
           fmt::format("{}-season-{}{}", leagueId, season, GameSaveService::kExtension);
}

Result<> PlayAndKeep(std::string_view leagueId, int season, const Files::Path& kept) {
    StartCareer(leagueId, 1, LeagueSetupCatalog::DefaultDatabaseCountries());
    const DateTime opening = SeasonSimulationStore::SaveBaseDate().AddYears(season - 1);
    if (Result<> played = PlainManager::PlayUntil(opening); !played) return played;
    if (!GameSaveService::SaveSlot(kSlotId, "")) return Failure{"the career could not be saved"};
    if (Result<> made = Files::CreateFolders(kept.parent_path()); !made) return made;
    return Files::CopyAtomically(GameSaveService::LocalPath(kSlotId), kept);
}

}  // namespace

Result<> LoadCareerAtSeason(std::string_view leagueId, int season) {
    const Files::Path kept = KeptSave(leagueId, season);
    // The random source is not saved: seeding it makes every run from the save play alike.
    Random::Seed(1);
    // Only the file's presence is checked, so a save made under older rules is used until somebody
    // deletes it.
    if (!Files::IsFile(kept)) {
        if (Result<> made = PlayAndKeep(leagueId, season, kept); !made) return made;
    }
    // Playing the career may have drawn from the source, so it is seeded once more before the
    // load.
    Random::Seed(1);
    GameSaveSettings::SetAutoSaveEnabled(false);
    return GameSaveService::LoadFile(kept);
}
