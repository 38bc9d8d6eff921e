#pragma once

#include <functional>
#include <string_view>

#include "ui/node.h"

/// Asks before the game ends. A phone leaves that to its system, so there none of this appears.
namespace ExitDialogController {

bool IsSupportedPlatform();
bool IsOpen();
/// While it is open, and in the frame that closed it: that key or click must not act twice.
bool IsInputBlocked();

/// A subdued button for opening the dialog; the caller places it. Empty on a phone.
ui::Node CreateQuietTrigger(ui::Node parent, std::string_view name, std::string_view label,
                            ui::Action action);

/// Opens the dialog over everything else. With a `save` it offers to save before quitting.
void Show(std::function<bool()> save = {});

}  // namespace ExitDialogController
