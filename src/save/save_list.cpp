/*
 * Builds the list of loadable saves from the files in the save folder, and deletes saves there.
 * ListSlots gathers candidate paths, describes each from its file or else its backup, and adds at
 * most one recovery entry before sorting. Each entry carries its path in `sourcePath`, which
 * DeleteSlot turns back into a file through PathOfSlot. Both wait for the background write first,
 * since it changes the same files.
 */
#include "save/save_list.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "core/log.h"
#include "core/number_text.h"
#include "core/text.h"
#include "save/save_files.h"
#include "save/save_paths.h"

namespace GameSaveService {
namespace {

constexpr int kLegacyAutoSaveCount = 10;

/// The save files, and those of which only the backup is left.
std::vector<Files::Path> CandidatePaths() {
    std::vector<Files::Path> paths = Files::List(LocalDirectory(), kExtension);
    // A backup such as "a.dxsave.bak" loses its last extension and becomes "a.dxsave", the path
    // that the first listing gives, so AddUnique keeps one entry for a save that has both files.
    for (Files::Path backup : Files::List(LocalDirectory(), BackupPath(kExtension).native())) {
        AddUnique(paths, backup.replace_extension());
    }
    return paths;
}

Result<GameSaveSlotInfo> DescribeSlot(const Files::Path& path) {
    Result<GameSaveSlotInfo> primary = DescribeSaveFile(path);
    if (primary) return primary;
    Result<GameSaveSlotInfo> backup = DescribeSaveFile(BackupPath(path));
    if (backup) return backup;
    return NeitherCopyReads(primary.Error(), backup.Error());
}

// For an ordinary save the path is that of the save even when the description came from its
// backup, so that deleting the entry removes both.
GameSaveSlotInfo ListedFrom(const Files::Path& path, GameSaveSlotInfo slot) {
    slot.storage = GameSaveStorage::Local;
    slot.sourcePath = path.string();
    return slot;
}

void NameIfNumberedAutoSave(GameSaveSlotInfo& slot, const std::string& fileStem) {
    if (!StartsWithIgnoreCase(fileStem, kAutoSlotPrefix)) return;
    const std::string number = SkipCharacters(fileStem, TextLength(kAutoSlotPrefix));
    // "autosave_3" gives "3" and is renamed; text after the prefix that is no number, such as a
    // career id, leaves the entry with its stored name.
    if (!ParseInt(number)) return;
    slot.slotId = fileStem;
    slot.displayName = "자동 저장 백업 " + number;
}

/// All careers once shared one auto-save, so its backup may be the last trace of another career.
void AddLegacyAutoSaveRecoverySlot(std::vector<GameSaveSlotInfo>& slots) {
    const Files::Path path = BackupPath(LocalPath(kLegacyAutoSlotId));
    const Result<GameSaveSlotInfo> found = DescribeSaveFile(path);
    // The same manager, club and game date count as the same save. This also prevents a second
    // entry when "autosave.dxsave" cannot be read and was already listed from this very backup.
    if (!found || Any(slots, [&](const GameSaveSlotInfo& slot) {
            return slot.managerName == found->managerName && slot.teamId == found->teamId &&
                   slot.gameDate == found->gameDate;
        })) {
        return;
    }
    // Here the path is the backup itself, "autosave.dxsave.bak", so deleting this entry leaves
    // "autosave.dxsave" alone.
    GameSaveSlotInfo& slot = slots.emplace_back(ListedFrom(path, *found));
    slot.slotId = kRecoverySlotId;
    slot.displayName =
        (IsBlank(slot.managerName) ? "감독" : slot.managerName) + " - 이전 자동 저장 (복구)";
}

}  // namespace

std::vector<GameSaveSlotInfo> ListSlots(GameSaveStorage storage) {
    if (storage == GameSaveStorage::Cloud) return {};
    AwaitBackgroundWrite();
    std::vector<GameSaveSlotInfo> slots;
    for (const Files::Path& path : CandidatePaths()) {
        if (const Result<GameSaveSlotInfo> slot = DescribeSlot(path)) {
            NameIfNumberedAutoSave(slots.emplace_back(ListedFrom(path, *slot)),
                                   path.stem().string());
        } else {
            Log::Warning("[GameSave] 손상되었거나 읽을 수 없는 세이브: {}\n{}", path.string(),
                         slot.Error());
        }
    }
    AddLegacyAutoSaveRecoverySlot(slots);
    return SortedByDescending(
        slots, [](const GameSaveSlotInfo& slot) { return ParseUtc(slot.savedAtUtc); });
}

bool DeleteSlot(const GameSaveSlotInfo& slot) {
    if (slot.storage == GameSaveStorage::Cloud) return false;
    AwaitBackgroundWrite();
    const Files::Path path = PathOfSlot(slot);
    // The save itself goes last, or a failure would bring the older backup back in its place.
    for (const Files::Path& file :
         {TemporaryPath(path), TemporaryPath(BackupPath(path)), BackupPath(path), path}) {
        if (const Result<> removed = Files::Remove(file); !removed) {
            Log::Error("[GameSave] 삭제 실패: {}", removed.Error());
            return false;
        }
    }
    return true;
}

void RemoveLegacyAutoSaveBackups() {
    Result<> done = Files::CreateFolders(LocalDirectory());
    if (done) done = Files::Remove(LocalPath("autosave_backup"));
    // Covers "autosave_1" to "autosave_10" and stops at the first failure, whose reason is then
    // logged. Auto-saves named after a career id share the prefix but are not touched.
    for (int number = 1; done && number <= kLegacyAutoSaveCount; ++number) {
        done = Files::Remove(LocalPath(fmt::format("{}{}", kAutoSlotPrefix, number)));
    }
    if (!done) Log::Warning("[GameSave] 자동 저장 정리 실패: {}", done.Error());
}

}  // namespace GameSaveService
