#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the player is told when the career could not be saved, in words that name the cause. Of
// saves that nobody asked for, he sees one notice, and another only after a save has succeeded.
// A notice that no screen could show yet waits for the next one that can.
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
