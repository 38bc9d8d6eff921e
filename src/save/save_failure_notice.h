#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the player is told when the career could not be saved, in words that name the cause. Of
// saves that nobody asked for, he hears once, and again only after a save has succeeded.
namespace GameSaveService {

/// `error` is the logged reason of the failed save.
void NoteSaveFailure(std::string_view error);
void NoteSaveSuccess();

/// The message for a save that the player asked for, once it has failed. He has then been told.
std::string TakeSaveFailureMessage();

/// The message about a failed auto-save or team-change save, once.
std::optional<std::string> TakeSaveFailureNotice();

}  // namespace GameSaveService
