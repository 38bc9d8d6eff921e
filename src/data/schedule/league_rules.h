#pragma once

#include "data/schedule/schedule_rule.h"

#include <memory>
#include <vector>

/// A fresh schedule rule for each league of the catalog, in its order.
std::vector<std::unique_ptr<ILeagueScheduleRule>> MakeLeagueScheduleRules();
