#include "bench/late_career_fixture.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "core/random.h"
#include "data/league_catalog.h"
#include "save/loading.h"
#include "save/save_paths.h"
#include "save/saving.h"
#include "season/clock.h"
#include "tests/save/support/career_fixture.h"
#include "tools/career/plain_manager.h"

namespace LateCareerFixture {
namespace {

constexpr std::array kSeasons = {1, 10, 20};

Files::Path KeptFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "bench_careers";
}

Files::Path KeptSave(int season) {
    return KeptFolder() / fmt::format("mlb_club1_seed1_season{}.dxsave", season);
}

/// Plays the career from its start and keeps a save on each of its days.
void PlayAndKeep() {
    Random::Seed(1);
    StartCareer("MLB", 1, LeagueSetupCatalog::DefaultDatabaseCountries());
    if (!Files::CreateFolders(KeptFolder())) throw std::runtime_error("no folder for the saves");
    for (const int season : kSeasons) {
        if (!PlainManager::PlayUntil(SaveDay(season)))
            throw std::runtime_error("the career got stuck");
        const std::string slotId = fmt::format("season{}", season);
        if (!GameSaveService::SaveSlot(slotId, slotId))
            throw std::runtime_error("the career could not be saved");
        std::filesystem::copy_file(GameSaveService::LocalPath(slotId), KeptSave(season),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace

DateTime SaveDay(int season) {
    return {SeasonSimulationStore::SaveBaseDate().Year() + season - 1, 8, 15};
}

Files::Path SaveOf(int season) {
    if (!Files::IsFile(KeptSave(season))) PlayAndKeep();
    return KeptSave(season);
}

void Enter(int season) {
    const Files::Path save = SaveOf(season);
    if (SeasonSimulationStore::Today() == SaveDay(season)) return;
    if (!GameSaveService::LoadFile(save)) throw std::runtime_error("the kept save does not load");
}

}  // namespace LateCareerFixture
