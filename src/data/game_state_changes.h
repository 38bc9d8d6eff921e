#pragma once

/// Rules only note that the career has changed; the save service acts on it once the outermost
/// operation has ended.
namespace GameSaveService {

void NotifyGameStateChanged();

/// Whether a change was noted since the last call.
bool TakeGameStateChanged();

}  // namespace GameSaveService
