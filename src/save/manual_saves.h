#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "save/slot_info.h"

namespace GameSaveService {

/// Every save but the auto-saves, newest first.
std::vector<GameSaveSlotInfo> ListManualSaves();

/// The name with the lowest number from 2 on that no save bears, as in "A (2)". A number that the
/// name already has is replaced.
std::string UniqueManualSaveName(std::string_view baseName);

}  // namespace GameSaveService
