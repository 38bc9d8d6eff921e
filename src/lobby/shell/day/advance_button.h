#pragma once

#include <string_view>

#include "office/day/blockers.h"
#include "ui/node.h"

namespace FreshLobbyRuntime {

/// The button that moves the season on. The caller places it.
ui::Node BuildAdvanceScheduleButton(ui::Node bar);
/// Shows what a press would do now: red while something holds the calendar up.
void UpdateAdvanceScheduleButtonState(ui::Node button);

/// The team management page that mends the lineup, with the notice that says what to mend.
void ShowLineupFix(LineupFix fix, std::string_view notice);
/// The home page on the latest news, with the notice if there is one.
void ShowHomeAfterAdvance(std::string_view notice = "");

}  // namespace FreshLobbyRuntime
