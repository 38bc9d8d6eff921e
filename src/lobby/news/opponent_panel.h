#pragma once

#include "ui/node.h"

namespace FreshLobbyRuntime {

/// The next opponent, under the home page's article: a preview that opens into the full report.
void BuildOpponentAnalysisPanel(ui::Node newsPanel);

}  // namespace FreshLobbyRuntime
