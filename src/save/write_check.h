#pragma once

#include "core/result.h"
#include "save/envelope.h"

namespace GameSaveService {

/// Whether a load would take the envelope, by every check that a load makes short of reading the
/// file back. A save that fails it is never written, so the last good file stays.
Result<> CheckBeforeWriting(const SaveEnvelope& envelope);

}  // namespace GameSaveService
