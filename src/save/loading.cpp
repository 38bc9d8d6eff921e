#include "save/loading.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "career/finance/club_finance.h"
#include "core/log.h"
#include "core/random.h"
#include "data/data_loader.h"
#include "data/game_manager.h"
#include "data/game_state_changes.h"
#include "office/news/news_archive.h"
#include "save/active_career.h"
#include "save/career_transfer.h"
#include "save/replaced_careers.h"
#include "save/save_files.h"
#include "save/save_paths.h"
#include "save/save_settings.h"
#include "save/saving.h"
#include "season/clock.h"
#include "season/season_state.h"
#include "season/staff/coach_duties.h"
#include "season/staff/manager_profile.h"
#include "season/team_change_save.h"

namespace GameSaveService {
namespace {

constexpr char kUnreadableSave[] = "저장 파일이 손상되었거나 읽을 수 없습니다.";
constexpr char kRollbackSlotId[] = "__rollback__";

/// Rebuilding the stores notifies like any other change, but leaves nothing new to save.
void DropPendingSaves() {
    TakeGameStateChanged();
    TakeTeamChangeSaveRequest();
}

void EmptyCareerStores() {
    SeasonSimulationStore::ResetForNewCareer();
    FreshLobbyRuntime::ResetCareerState();
    ManagerProfile::ResetCareer();
    TeamTacticsStore::Reset();
    TeamLineupManager::Instance().RestoreAll({});
    CoachDutyService::RestoreDelegatedKeys({});
}

Result<> TryApply(LoadedEnvelope& envelope) {
    try {
        return ApplyEnvelope(envelope);
    } catch (const std::exception& error) {
        return Failure{error.what()};
    }
}

bool ApplyOrRollBack(LoadedEnvelope& loaded) {
    // The running season is kept as records, not as text, which in a long career would take as much
    // memory again as the career itself. Its records are replaced, never written to, like the rest.
    // The season and the news archive, the largest parts, are set aside whole instead of being
    // copied: the loaded career replaces both before anything reads them.
    const ActiveCareer careerBefore = Career();
    NewsState newsBefore = std::exchange(FreshLobbyRuntime::News(), {});
    LoadedEnvelope rollback = [&] {
        try {
            return LoadedEnvelope{LiveEnvelope(kRollbackSlotId, kRollbackSlotId),
                                  std::move(SeasonSimulationStore::State())};
        } catch (...) {
            // Out of memory while the way back was made: the running career stays as it was.
            FreshLobbyRuntime::News() = std::move(newsBefore);
            throw;
        }
    }();

    const Result<> applied = TryApply(loaded);
    if (applied) {
        // What is left of the save read, and the whole career before it.
        FreeInBackground(std::move(loaded), std::move(rollback), std::move(newsBefore));
        return true;
    }
    Log::Error("[GameSave] 불러오기 실패: {}", applied.Error());

    if (const Result<> undone = TryApply(rollback)) {
        FreshLobbyRuntime::News() = std::move(newsBefore);
        Career() = careerBefore;
    } else {
        Log::Error("[GameSave] 불러오기 롤백 실패: {}", undone.Error());
        // What is left is neither career, and must not be auto-saved over either.
        Career() = {};
    }
    return false;
}

}  // namespace

void StartNewCareer(int teamId) {
    DataLoader& loader = DataLoader::Instance();
    if (Career().careerActive || loader.allPlayers.empty()) loader.LoadAllData();
    Career() = {.careerActive = true, .activeCareerId = Random::NewGuid()};
    EmptyCareerStores();

    GameManager& game = GameManager::Instance();
    game.selectedMode = kLeagueMode;
    game.selectedTeamId = std::max(teamId, 1);
    game.ConfigureLeague(std::string(game.SelectedLeagueId()),
                         std::vector(game.selectedDatabaseCountries));
    ManagerProfile::ApplyStyleToTeam(game.selectedTeamId);
    ManagerProfile::EnsureCareer(game.selectedTeamId, SeasonSimulationStore::CurrentDate());
    // The spring's revenues are due already, and the first day's offers are checked against the
    // cash.
    SeasonSimulationStore::TeamSeasonFinance(game.selectedTeamId);

    DropPendingSaves();
    ForgetFormerCareersSaves();
    if (GameSaveSettings::AutoSaveEnabled()) SaveAuto();
}

Result<> LoadSlot(const GameSaveSlotInfo& slot) {
    if (slot.storage == GameSaveStorage::Cloud) return Failure{kCloudStatus};
    return LoadFile(PathOfSlot(slot));
}

Result<> LoadFile(const Files::Path& path) {
    if (!Files::IsFile(path) && !Files::IsFile(BackupPath(path))) {
        return Failure{"저장 파일을 찾을 수 없습니다."};
    }
    // Whatever refuses the save, from its first byte to the last store that takes it, gives way to
    // the backup beside it.
    std::string errors[2];
    for (const bool fromBackup : {false, true}) {
        const Files::Path file = fromBackup ? BackupPath(path) : path;
        Result<LoadedEnvelope> read = ReadEnvelopeForLoading(file);
        const bool loaded = read && ApplyOrRollBack(*read);
        DropPendingSaves();
        if (loaded) {
            Career().careerActive = true;
            ForgetFormerCareersSaves();
            ResetAutoSaveSchedule();
            if (fromBackup) RestorePrimaryFromBackup(path);
            return {};
        }
        errors[fromBackup] = read ? "refused while it was applied" : read.Error();
    }
    Log::Error("[GameSave] 불러오기 검증 실패: {}\n{}", path.string(),
               NeitherCopyReads(errors[0], errors[1]).message);
    return Failure{kUnreadableSave};
}

}  // namespace GameSaveService
