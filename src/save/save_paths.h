#pragma once

#include <string>
#include <string_view>

#include "core/files.h"
#include "save/slot_info.h"

// Slot ids and the files that they name. Every path made here lies in the local save folder.
namespace GameSaveService {

inline constexpr char kLocalFolderName[] = "Local";
inline constexpr char kExtension[] = ".dxsave";
inline constexpr char kBackupSuffix[] = ".bak";
inline constexpr char kTemporarySuffix[] = ".tmp";

inline constexpr char kAutoSlotPrefix[] = "autosave_";
/// The one auto-save of the days before careers had ids, and the list entry for its backup.
inline constexpr char kLegacyAutoSlotId[] = "autosave";
inline constexpr char kRecoverySlotId[] = "recovery_autosave";

/// Keeps saves under another root than the configured one; an empty path ends that. For tools.
void SetStorageRootOverride(Files::Path root);
Files::Path LocalDirectory();

/// The value trimmed, with each character that a file name cannot hold written as '%' and its code.
std::string SafeSlotId(std::string_view value);
/// A fresh id for a save that the player asks for.
std::string NewManualSlotId();

Files::Path LocalPath(std::string_view slotId);
/// The file that an entry was listed from, or else that of its slot id.
Files::Path PathOfSlot(const GameSaveSlotInfo& slot);
Files::Path BackupPath(const Files::Path& path);
Files::Path TemporaryPath(const Files::Path& path);

}  // namespace GameSaveService
