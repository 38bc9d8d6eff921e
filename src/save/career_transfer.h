#pragma once

#include <string_view>

#include "core/result.h"
#include "save/envelope.h"

// Moves a career between the running game and an envelope.
namespace GameSaveService {

/// The running career. Players, clubs, staff and lineups are the live records, not copies.
SaveEnvelope CaptureEnvelope(std::string_view slotId, std::string_view displayName);

/// Makes the envelope's career the running one. Live records are replaced, never written to, so
/// an envelope captured before still holds the old career and can undo a failure half-way.
Result<> ApplyEnvelope(const SaveEnvelope& envelope);

}  // namespace GameSaveService
