#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/text_stream.h"

/// The file system, with failures as values.
namespace Files {

using Path = std::filesystem::path;

/// The game's private folder, `$XDG_DATA_HOME/Pennantry`. It need not exist yet.
Path DataFolder();
/// Moves the private folder, so that tests and tools leave the player's files alone.
void UseDataFolder(Path folder);

bool IsFile(const Path& path);
Result<> CreateFolders(const Path& folder);
/// The folder's files whose names end in `suffix`, sorted by name.
std::vector<Path> List(const Path& folder, std::string_view suffix);
Result<std::string> Read(const Path& file);

/// Writes the file, and returns only when its bytes are on the disk.
Result<> WriteDurably(const Path& file, std::string_view bytes);
/// The same for bytes that are made while they are written, on a thread of their own. `watch`, if
/// given, sees each piece once it is written, in order, on that thread.
Result<> WriteDurably(const Path& file, const TextSource& source, const TextSink& watch = {});
/// Puts `from` in the place of `to` in one step that survives a power cut.
Result<> RenameDurably(const Path& from, const Path& to);
/// Replaces the file so that a crash leaves either the old bytes or the new.
Result<> WriteAtomically(const Path& file, std::string_view bytes);
Result<> CopyAtomically(const Path& from, const Path& to);
/// A file that is not there counts as removed.
Result<> Remove(const Path& file);

}  // namespace Files
