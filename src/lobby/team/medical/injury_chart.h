#pragma once

#include "office/clubhouse/medical_overview.h"
#include "ui/node.h"

namespace FreshLobbyRuntime {

/// A step line that holds each day's count until the next, with a label wherever it changes.
ui::Node InjuryChart(ui::Node parent, const InjuryTrend& trend);

}  // namespace FreshLobbyRuntime
