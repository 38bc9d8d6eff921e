#pragma once

#include <string_view>

#include "office/squad/comparison.h"
#include "ui/node.h"

namespace FreshLobbyRuntime {

/// Two players' ratings from 0 to 100 on five axes: the left one's in green over the right one's
/// in grey. Fills its parent until it is placed.
ui::Node PlayerComparisonRadarGraphic(ui::Node parent, std::string_view name,
                                      const ComparisonAxes& axes);

}  // namespace FreshLobbyRuntime
