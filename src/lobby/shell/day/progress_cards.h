#pragma once

#include "core/date_time.h"
#include "office/day/progress_log.h"
#include "ui/node.h"

namespace FreshLobbyRuntime {

/// One game: both clubs, the score, who won and the best player.
void BuildProgressScoreboard(ui::Node card, const VacationResultEntry& entry);
/// The fortnight that holds today, counted in fortnights from `firstMonday`.
void BuildProgressCalendar(ui::Node card, DateTime firstMonday);

}  // namespace FreshLobbyRuntime
