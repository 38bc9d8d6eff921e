#include "save/save_paths.h"

#include <fmt/format.h>

#include "core/text.h"
#include "save/save_settings.h"

namespace GameSaveService {
namespace {

Files::Path storageRootOverride;

}  // namespace

void SetStorageRootOverride(Files::Path root) {
    storageRootOverride = std::move(root);
}

Files::Path LocalDirectory() {
    return storageRootOverride.empty() ? GameSaveSettings::LocalSaveDirectory()
                                       : storageRootOverride / kLocalFolderName;
}

std::string SafeSlotId(std::string_view value) {
    // Each character that a file name cannot hold is spelt out rather than dropped, so that "a/b"
    // and "a\\b" do not name one file. A clean id stays as it is, however often it is cleaned.
    std::string id;
    for (const char c : Trim(value)) {
        if (c == '/' || c == '\\' || c == '\0') {
            id += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            id += c;
        }
    }
    return id;
}

std::string NewManualSlotId() {
    return "manual_" + DateTime::UtcNow().Format("yyyyMMdd_HHmmss_fff");
}

Files::Path LocalPath(std::string_view slotId) {
    return LocalDirectory() / (SafeSlotId(slotId) + kExtension);
}

Files::Path PathOfSlot(const GameSaveSlotInfo& slot) {
    const Files::Path name = Files::Path(slot.sourcePath.value_or("")).filename();
    return name.has_extension() ? LocalDirectory() / name : LocalPath(slot.slotId);
}

Files::Path BackupPath(const Files::Path& path) {
    return path.native() + kBackupSuffix;
}

Files::Path TemporaryPath(const Files::Path& path) {
    return path.native() + kTemporarySuffix;
}

}  // namespace GameSaveService
