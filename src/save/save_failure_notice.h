#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the player is told when the career could not be saved, in words that name the cause. Each
// failed save is told once: one that he asked for in his own dialog, any other by a notice,
// whatever failed before it. A notice that no screen could show yet waits for the next one that
// can, and tells the failures that came meanwhile with the latest cause; a save that succeeds
// meanwhile leaves nothing to tell.
namespace GameSaveService {

/// `error` is the logged reason of the failed save.
void NoteSaveFailure(std::string_view error);
void NoteSaveSuccess();

/// The message for a save that the player asked for, once it has failed. He has then been told.
std::string TakeSaveFailureMessage();

/// The message about a failed auto-save or team-change save, while the player has not seen it. It
/// names the cause of the latest failure.
std::optional<std::string> PendingSaveFailureNotice();
/// The player has closed the notice.
void NoteSaveFailureNoticeSeen();

/// Another career is in play: what failed for the one before is no longer the player's news.
void ForgetSaveFailures();

}  // namespace GameSaveService
