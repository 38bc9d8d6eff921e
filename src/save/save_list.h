#pragma once

#include <vector>

#include "save/slot_info.h"

namespace GameSaveService {

/// Every save that can be loaded, from its file or from its backup, newest first.
std::vector<GameSaveSlotInfo> ListSlots(GameSaveStorage storage = GameSaveStorage::Local);

/// Deletes the save with its backup. A failure is logged, and gives false.
bool DeleteSlot(const GameSaveSlotInfo& slot);

/// Deletes the numbered auto-saves that are no longer written.
void RemoveLegacyAutoSaveBackups();

}  // namespace GameSaveService
