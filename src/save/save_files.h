#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/files.h"
#include "core/result.h"
#include "save/envelope.h"

// A save on the disk: the file, the backup of its previous version, and a write in progress.
namespace GameSaveService {

/// Replaces the save and keeps its previous version as the backup. Wherever this fails or the
/// process dies, the file is whole: the old one or the new.
Result<> WriteAtomic(const Files::Path& path, const SaveEnvelope& envelope);

/// The same, done by a copy of the game that sees the career as it is at this call, while the game
/// goes on. The envelope is made there, by `capture`, and must be described by `description`. A
/// write that is still under way is waited for first, and so is one before any other use of the
/// files.
void StartWriteAtomic(const Files::Path& path, const GameSaveSlotInfo& description,
                      const std::function<SaveEnvelope()>& capture);

/// Whether the write started by `StartWriteAtomic` is still under way.
bool IsWritingInBackground();

/// Waits for that write to end.
void AwaitBackgroundWrite();

/// How that write ended, once it has: given only once.
std::optional<Result<>> TakeBackgroundOutcome();

/// The save with its season as text. Only tests use it; the game reads saves streamed.
Result<SaveEnvelope> TryReadEnvelopeFile(const Files::Path& path);

/// Reads one file for loading, in pieces.
Result<LoadedEnvelope> ReadEnvelopeForLoading(const Files::Path& path);

/// Mends a save that had to be read from its backup. A failure is only logged.
void RestorePrimaryFromBackup(const Files::Path& path);

/// The description in a valid save file, with its size. Reading a career takes a while, so a file
/// is read again only when it has changed.
Result<GameSaveSlotInfo> DescribeSaveFile(const Files::Path& path);

/// The message for a save of which neither copy can be read.
Failure NeitherCopyReads(std::string_view primaryError, std::string_view backupError);

}  // namespace GameSaveService
