#pragma once

#include "core/files.h"
#include "core/result.h"
#include "save/slot_info.h"

// The two ways into a career. Both replace everything that a career consists of.
namespace GameSaveService {

inline constexpr char kNoSlotChosen[] = "불러올 저장 파일을 선택해 주세요.";

/// Starts afresh at that club of the selected league, and writes the first auto-save.
void StartNewCareer(int teamId);

/// Loads a listed save. A failure leaves the running career as it was, and its message is for the
/// player.
Result<> LoadSlot(const GameSaveSlotInfo& slot);

/// The same for a save file anywhere. For tools.
Result<> LoadFile(const Files::Path& path);

}  // namespace GameSaveService
