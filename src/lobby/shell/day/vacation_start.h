#pragma once

#include "office/day/vacation.h"

namespace FreshLobbyRuntime {

/// Leaves, after asking what is to become of a draft that falls inside the vacation.
void BeginVacationWithDraftChoice(const VacationPlan& plan);

}  // namespace FreshLobbyRuntime
