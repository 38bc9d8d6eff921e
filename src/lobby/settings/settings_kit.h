#pragma once

#include <string>
#include <string_view>

#include "ui/node.h"

namespace FreshLobbyRuntime {

/// The stressed look of the settings' buttons, and the plain one.
enum class SettingsLook { Accent, Plain };

ui::Node SettingsButton(ui::Node parent, std::string_view name, std::string_view label,
                        SettingsLook look, ui::Action action);

/// Shows the settings page with the outcome of an action, which stays until the next one.
/// Whether what the settings page reports went as asked or failed; a failure reads in red.
enum class Outcome { Done, Failed };

void ReportOnSettings(std::string message, Outcome outcome = Outcome::Done);

}  // namespace FreshLobbyRuntime
