#pragma once

#include <string_view>

#include "core/result.h"
#include "save/envelope.h"

// Moves a career between the running game and an envelope.
namespace GameSaveService {

/// What the save list shows of the running career, saved now in that slot under that name.
GameSaveSlotInfo DescribeCareer(std::string_view slotId, std::string_view displayName);

/// The running career. Players, clubs, staff and lineups are the live records, not copies.
SaveEnvelope CaptureEnvelope(std::string_view slotId, std::string_view displayName);

/// The same for writing at once: even the season is the live one, and becomes text only on its way
/// to the file. In a long career that text is as large as all else in memory.
SaveEnvelope LiveEnvelope(std::string_view slotId, std::string_view displayName);
SaveEnvelope LiveEnvelope(GameSaveSlotInfo description);

/// Makes the loaded career the running one, and moves its season and desk in. Live records are
/// replaced, never written to, so an envelope of the live records taken before still holds the old
/// career and can undo a failure half-way.
Result<> ApplyEnvelope(LoadedEnvelope& loaded);

}  // namespace GameSaveService
