#pragma once

#include <string_view>

#include "save/slot_info.h"

// Writing the running career. Each operation tells whether the save is safely on the disk; a
// failure is logged with its reason.
namespace GameSaveService {

bool SaveSlot(std::string_view slotId, std::string_view displayName,
              GameSaveStorage storage = GameSaveStorage::Local);

/// Saves over a listed entry, in the very file that it was listed from.
bool OverwriteSlot(const GameSaveSlotInfo& slot, std::string_view displayName);

/// Writes the career's own auto-save slot.
bool SaveAuto();

/// Writes a save of its own after the manager has moved to another club.
bool SaveTeamChangeSnapshot();

/// Writes what the rules have asked for since the last call: a team-change save, and the auto-save
/// if its cadence is due. Call it only between operations, as the game does at the end of each
/// frame, so that no file ever holds half a day.
void WritePendingSaves();

/// Between two days of an operation that passes several in one go, where the career stands as the
/// operation would leave it had it stopped the day before: starts the auto-save if the days have
/// made it due, three or seven of them, or under the every-game cadence a week without a save, so
/// that no such operation carries the career past its cadence unsaved. It waits for a save still
/// being written, unless the caller can let a frame go by instead: then it returns false, and the
/// next day should wait for that frame.
bool SaveDueBetweenDays(bool canWaitAFrame);

/// Waits for a save that is still being written.
void FinishSaves();

/// Another career is in play: waits for a save of the former one still being written, and forgets
/// how its saves went, so that nothing of them is told in the new one.
void ForgetFormerCareersSaves();

}  // namespace GameSaveService
