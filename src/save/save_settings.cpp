/*
 * Keeps the save root and the auto-save choices in StoredSettings, and tests that a root can be
 * written. EnsureFolderSelected probes the configured root, or has UseDefaultFolder probe the
 * default one and record it. Paths to the saves then come from LocalSaveDirectory, which adds the
 * local folder to the root.
 */
#include "save/save_settings.h"

#include "core/numbers.h"
#include "core/stored_settings.h"
#include "core/text.h"
#include "save/save_paths.h"

namespace GameSaveSettings {
namespace {

constexpr char kRootPathKey[] = "GameSave.RootPath";
constexpr char kFolderConfiguredKey[] = "GameSave.FolderConfigured";
constexpr char kAutoSaveEnabledKey[] = "GameSave.AutoSaveEnabled";
constexpr char kCadenceKey[] = "GameSave.AutoSaveCadence";

Files::Path DefaultRoot() {
    return Files::DataFolder() / "Saves";
}

// Reading and writing both pass through here, so a number outside the enum never reaches a caller:
// 7 becomes 2, EverySevenDays, and -1 becomes 0, EveryGame. The enumerator's number is what is
// stored, so reordering the enum would change the meaning of existing settings.
int KnownCadence(int value) {
    return Clamp(value, 0, static_cast<int>(AutoSaveCadence::EverySevenDays));
}

std::string ComparablePath(const Files::Path& path) {
    std::error_code ignored;
    // Appending "" ends the path with a separator, so "/a/b" and "/a/x/../b/" both become "/a/b/".
    // Only the text is normalised; symbolic links are not followed.
    return (std::filesystem::absolute(path, ignored) / "").lexically_normal().string();
}

}  // namespace

bool AutoSaveEnabled() {
    return StoredSettings::GetInt(kAutoSaveEnabledKey, 1) == 1;
}

void SetAutoSaveEnabled(bool enabled) {
    StoredSettings::SetInt(kAutoSaveEnabledKey, enabled ? 1 : 0);
    StoredSettings::Flush();
}

AutoSaveCadence Cadence() {
    return static_cast<AutoSaveCadence>(KnownCadence(StoredSettings::GetInt(kCadenceKey)));
}

void SetCadence(AutoSaveCadence cadence) {
    StoredSettings::SetInt(kCadenceKey, KnownCadence(static_cast<int>(cadence)));
    StoredSettings::Flush();
}

bool FolderConfigured() {
    return StoredSettings::GetInt(kFolderConfiguredKey) == 1;
}

Files::Path RootDirectory() {
    const std::string stored = StoredSettings::GetText(kRootPathKey);
    return IsBlank(stored) ? DefaultRoot() : Files::Path(stored);
}

Files::Path LocalSaveDirectory() {
    return RootDirectory() / GameSaveService::kLocalFolderName;
}

Result<> EnsureFolderSelected() {
    // A configured root that cannot be written gives a failure; the default does not silently take
    // its place.
    return FolderConfigured() ? EnsureWritable(RootDirectory()) : UseDefaultFolder();
}

Result<> EnsureWritable(const Files::Path& root) {
    const Files::Path probe = root / ".write_test";
    Result<> done = Files::CreateFolders(root / GameSaveService::kLocalFolderName);
    // An existing folder may still refuse writes, so a small file is really written and removed
    // again. Each step runs only if the one before it succeeded, and `done` keeps the first error.
    if (done) done = Files::WriteDurably(probe, "ok");
    if (done) done = Files::Remove(probe);
    if (!done) return Failure{"선택한 폴더에 저장할 수 없습니다: " + done.Error()};
    return {};
}

Result<> UseDefaultFolder() {
    Result<> writable = EnsureWritable(DefaultRoot());
    // The settings change only once the probe has succeeded, so a failure leaves the earlier root
    // in force.
    if (writable) {
        StoredSettings::SetText(kRootPathKey, DefaultRoot().string());
        StoredSettings::SetInt(kFolderConfiguredKey, 1);
        StoredSettings::Flush();
    }
    return writable;
}

Result<std::string> ChooseAndApplyFolder() {
    if (const Result<> applied = UseDefaultFolder(); !applied) return Failure{applied.Error()};
    return std::string("이 플랫폼에서는 앱 전용 저장 공간을 사용합니다.");
}

Result<> CopySaveFiles(const Files::Path& source, const Files::Path& destination) {
    std::error_code ignored;
    // A source that is not a folder counts as nothing to copy, which is a success.
    if (!std::filesystem::is_directory(source, ignored)) return {};
    Result<> done = Files::CreateFolders(destination);
    for (const Files::Path& file : Files::List(source, GameSaveService::kExtension)) {
        const Files::Path copy = destination / file.filename();
        // After a failure the loop copies nothing more. Files already at the destination are
        // skipped, so calling again goes on with those still lacking.
        if (done && !Files::IsFile(copy)) done = Files::CopyAtomically(file, copy);
    }
    return done;
}

bool PathsEqual(const Files::Path& left, const Files::Path& right) {
    return EqualsIgnoreCase(ComparablePath(left), ComparablePath(right));
}

}  // namespace GameSaveSettings
