#include "save/saving.h"

#include <fmt/format.h>

#include "core/log.h"
#include "core/random.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/game_state_changes.h"
#include "save/active_career.h"
#include "save/career_transfer.h"
#include "save/save_failure_notice.h"
#include "save/save_files.h"
#include "save/save_list.h"
#include "save/save_paths.h"
#include "save/save_settings.h"
#include "season/clock.h"
#include "season/staff/manager_profile.h"
#include "season/team_change_save.h"

namespace GameSaveService {
namespace {

bool SaveTo(const Files::Path& path, std::string_view slotId, std::string_view displayName) {
    if (!ManagerProfile::HasProfile()) return false;
    if (const Result<> written = WriteAtomic(path, LiveEnvelope(slotId, displayName)); !written) {
        Log::Error("[GameSave] 저장 실패: {}", written.Error());
        NoteSaveFailure(written.Error());
        return false;
    }
    NoteSaveSuccess();
    Career().careerActive = true;
    ResetAutoSaveSchedule();
    return true;
}

void EnsureActiveCareerId() {
    if (IsBlank(Career().activeCareerId)) Career().activeCareerId = Random::NewGuid();
}

std::string AutoSlotIdForActiveCareer() {
    const std::string& careerId = Career().activeCareerId;
    return EqualsIgnoreCase(careerId, "legacy_autosave") ? kLegacyAutoSlotId
                                                         : kAutoSlotPrefix + careerId;
}

bool IsAutoSaveDue() {
    using enum GameSaveSettings::AutoSaveCadence;
    const auto cadence = GameSaveSettings::Cadence();
    // Any difference counts, because the number starts again with each season.
    if (cadence == EveryGame) return CurrentTeamGamesPlayed() != Career().lastAutoSaveTeamGames;
    const int daysUnsaved = DaysBetween(Career().lastAutoSaveDate, SeasonSimulationStore::Today());
    return daysUnsaved >= (cadence == EveryThreeDays ? 3 : 7);
}

}  // namespace

bool SaveSlot(std::string_view slotId, std::string_view displayName, GameSaveStorage storage) {
    const std::string id = SafeSlotId(slotId);
    return storage == GameSaveStorage::Local && !id.empty() &&
           SaveTo(LocalPath(id), id, displayName);
}

bool OverwriteSlot(const GameSaveSlotInfo& slot, std::string_view displayName) {
    const Files::Path path = PathOfSlot(slot);
    return slot.storage == GameSaveStorage::Local &&
           SaveTo(path, path.stem().string(), displayName);
}

bool SaveAuto() {
    RemoveLegacyAutoSaveBackups();
    EnsureActiveCareerId();
    return SaveSlot(AutoSlotIdForActiveCareer(),
                    TextOr(Trim(ManagerProfile::Name()), "감독") + " - 자동 저장");
}

bool SaveTeamChangeSnapshot() {
    const int teamId = FrontOfficeDataAccess::SelectedTeamId();
    const TeamRef team = FrontOfficeDataAccess::GetTeam(teamId);
    const DateTime date = SeasonSimulationStore::CurrentDate();
    return SaveSlot(
        fmt::format("team_change_{}_team_{}_{}", date.Key(), teamId,
                    DateTime::UtcNow().Format("HHmmssfff")),
        fmt::format("{} - {} - {}", ManagerProfile::Name(),
                    TextOr(team ? Trim(team->name) : "", "새 구단"), date.Format("yyyy.MM.dd")));
}

void WritePendingSaves() {
    if (TakeTeamChangeSaveRequest()) SaveTeamChangeSnapshot();
    if (TakeGameStateChanged() && Career().careerActive && GameSaveSettings::AutoSaveEnabled() &&
        IsAutoSaveDue()) {
        SaveAuto();
    }
}

}  // namespace GameSaveService
