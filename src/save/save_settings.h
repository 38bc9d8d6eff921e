#pragma once

#include <string>

#include "core/files.h"
#include "core/result.h"

/// Where saves go and how often the career saves itself. Every change is stored at once.
namespace GameSaveSettings {

enum class AutoSaveCadence { EveryGame, EveryThreeDays, EverySevenDays };

bool AutoSaveEnabled();
void SetAutoSaveEnabled(bool enabled);
AutoSaveCadence Cadence();
void SetCadence(AutoSaveCadence cadence);

/// Whether a writable save root has been set up.
bool FolderConfigured();
Files::Path RootDirectory();
/// The folder of all save files.
Files::Path LocalSaveDirectory();

/// Makes sure that saves can be written, setting up the default root on the first start.
/// A failure's message is for the player.
Result<> EnsureFolderSelected();
Result<> EnsureWritable(const Files::Path& root);
Result<> UseDefaultFolder();

/// There is no folder picker: this goes back to the game's own folder, and says so.
Result<std::string> ChooseAndApplyFolder();

/// Copies the save files that the destination lacks, without their backups.
Result<> CopySaveFiles(const Files::Path& source, const Files::Path& destination);
bool PathsEqual(const Files::Path& left, const Files::Path& right);

}  // namespace GameSaveSettings
