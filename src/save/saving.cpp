#include "save/saving.h"

#include <fmt/format.h>

#include "core/log.h"
#include "core/random.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/game_state_changes.h"
#include "office/day/todays_games.h"
#include "save/active_career.h"
#include "save/career_transfer.h"
#include "save/save_failure_notice.h"
#include "save/save_files.h"
#include "save/save_list.h"
#include "save/save_paths.h"
#include "save/save_settings.h"
#include "season/clock.h"
#include "season/competition/team_records.h"
#include "season/staff/manager_profile.h"
#include "season/team_change_save.h"

namespace GameSaveService {
namespace {

constexpr int kDaysInAWeek = 7;

/// Where a save goes and what it is called there.
struct SaveTarget {
    Files::Path path;
    std::string slotId;
    std::string displayName;
};

void LogFailure(const Result<>& written) {
    Log::Error("[GameSave] 저장 실패: {}", written.Error());
    NoteSaveFailure(written.Error());
}

/// Takes the outcome of a save written in the background. A failed one leaves the auto-save due,
/// as a failed save does in the foreground.
void TakeBackgroundSave() {
    const std::optional<Result<>> outcome = TakeBackgroundOutcome();
    if (!outcome) return;
    if (*outcome) return NoteSaveSuccess();
    LogFailure(*outcome);
    Career().lastAutoSaveDate = {};
    Career().lastAutoSaveTeamGames = -1;
}

void NoteSaved() {
    Career().careerActive = true;
    ResetAutoSaveSchedule();
}

bool SaveTo(const SaveTarget& target) {
    if (!ManagerProfile::HasProfile()) return false;
    FinishSaves();
    const Result<> written =
        WriteAtomic(target.path, LiveEnvelope(target.slotId, target.displayName));
    if (!written) {
        LogFailure(written);
        return false;
    }
    NoteSaveSuccess();
    NoteSaved();
    return true;
}

/// The same, written by a copy of the game while the game goes on. The copy sees the career as it
/// stands now, between operations.
void StartSavingTo(const SaveTarget& target) {
    if (!ManagerProfile::HasProfile()) return;
    FinishSaves();
    // What writing the season would tidy up must also be tidy here, where the career goes on.
    SeasonSimulationStore::NormalizeLeagueTeamRecords();
    const GameSaveSlotInfo description = DescribeCareer(target.slotId, target.displayName);
    StartWriteAtomic(target.path, description,
                     [&description] { return LiveEnvelope(description); });
    NoteSaved();
}

std::optional<SaveTarget> LocalTarget(std::string_view slotId, std::string_view displayName) {
    std::string id = SafeSlotId(slotId);
    if (id.empty()) return std::nullopt;
    Files::Path path = LocalPath(id);
    return SaveTarget{std::move(path), std::move(id), std::string(displayName)};
}

void EnsureActiveCareerId() {
    if (IsBlank(Career().activeCareerId)) Career().activeCareerId = Random::NewGuid();
}

std::string AutoSlotIdForActiveCareer() {
    const std::string& careerId = Career().activeCareerId;
    return EqualsIgnoreCase(careerId, "legacy_autosave") ? kLegacyAutoSlotId
                                                         : kAutoSlotPrefix + careerId;
}

std::optional<SaveTarget> AutoTarget() {
    RemoveLegacyAutoSaveBackups();
    EnsureActiveCareerId();
    return LocalTarget(AutoSlotIdForActiveCareer(),
                       TextOr(Trim(ManagerProfile::Name()), "감독") + " - 자동 저장");
}

std::optional<SaveTarget> TeamChangeTarget() {
    const int teamId = FrontOfficeDataAccess::SelectedTeamId();
    const TeamRef team = FrontOfficeDataAccess::GetTeam(teamId);
    const DateTime date = SeasonSimulationStore::CurrentDate();
    return LocalTarget(
        fmt::format("team_change_{}_team_{}_{}", date.Key(), teamId,
                    DateTime::UtcNow().Format("HHmmssfff")),
        fmt::format("{} - {} - {}", ManagerProfile::Name(),
                    TextOr(team ? Trim(team->name) : "", "새 구단"), date.Format("yyyy.MM.dd")));
}

/// Game days since the last save of any kind.
int DaysUnsaved() {
    return DaysBetween(Career().lastAutoSaveDate, SeasonSimulationStore::Today());
}

bool IsAutoSaveOn() {
    return Career().careerActive && GameSaveSettings::AutoSaveEnabled();
}

/// The every-game cadence's weekly rule: a week has passed since the last save, and the club has no
/// regular-season game still to play today, which saves after it.
bool IsWeekUnsaved() {
    return DaysUnsaved() >= kDaysInAWeek &&
           !FreshLobbyRuntime::HasPendingRegularGameToday(FrontOfficeDataAccess::SelectedTeamId());
}

/// The days that "3일" and "1주" let go by without a save.
int DaysOfCadence(GameSaveSettings::AutoSaveCadence cadence) {
    return cadence == GameSaveSettings::AutoSaveCadence::EveryThreeDays ? 3 : kDaysInAWeek;
}

/// What the days alone make due: the days of "3일" and "1주", and under every game the weekly
/// rule. Every game leaves the days on which the club has no regular-season game, the winter and
/// the weeks before a late opener among them, to the weekly rule, so that no crash costs more
/// than a week of them.
bool AreDaysDue() {
    const auto cadence = GameSaveSettings::Cadence();
    return cadence == GameSaveSettings::AutoSaveCadence::EveryGame
               ? IsWeekUnsaved()
               : DaysUnsaved() >= DaysOfCadence(cadence);
}

/// After each recorded game of the user's club, postseason included, or once the days of the
/// cadence have gone by.
bool IsAutoSaveDue() {
    // Any difference counts, because the number starts again with each season.
    const bool newGame =
        GameSaveSettings::Cadence() == GameSaveSettings::AutoSaveCadence::EveryGame &&
        CurrentTeamGamesPlayed() != Career().lastAutoSaveTeamGames;
    return newGame || AreDaysDue();
}

}  // namespace

bool SaveSlot(std::string_view slotId, std::string_view displayName, GameSaveStorage storage) {
    const std::optional<SaveTarget> target = LocalTarget(slotId, displayName);
    return storage == GameSaveStorage::Local && target && SaveTo(*target);
}

bool OverwriteSlot(const GameSaveSlotInfo& slot, std::string_view displayName) {
    Files::Path path = PathOfSlot(slot);
    std::string slotId = path.stem().string();
    return slot.storage == GameSaveStorage::Local &&
           SaveTo({std::move(path), std::move(slotId), std::string(displayName)});
}

bool SaveAuto() {
    const std::optional<SaveTarget> target = AutoTarget();
    return target && SaveTo(*target);
}

bool SaveTeamChangeSnapshot() {
    const std::optional<SaveTarget> target = TeamChangeTarget();
    return target && SaveTo(*target);
}

void WritePendingSaves() {
    TakeBackgroundSave();
    if (TakeTeamChangeSaveRequest()) {
        if (const std::optional<SaveTarget> target = TeamChangeTarget()) StartSavingTo(*target);
    }
    // A change made while the last save is still being written waits for the next frame, and the
    // save that it calls for then holds everything up to that frame.
    if (IsWritingInBackground()) return;
    if (TakeGameStateChanged() && IsAutoSaveOn() && IsAutoSaveDue()) {
        if (const std::optional<SaveTarget> target = AutoTarget()) StartSavingTo(*target);
    }
}

bool SaveDueBetweenDays(bool canWaitAFrame) {
    if (!IsAutoSaveOn() || !AreDaysDue()) return true;
    if (canWaitAFrame && IsWritingInBackground()) return false;
    if (const std::optional<SaveTarget> target = AutoTarget()) StartSavingTo(*target);
    return true;
}

void FinishSaves() {
    AwaitBackgroundWrite();
    TakeBackgroundSave();
}

void ForgetFormerCareersSaves() {
    AwaitBackgroundWrite();
    TakeBackgroundOutcome();
    ForgetSaveFailures();
}

}  // namespace GameSaveService
