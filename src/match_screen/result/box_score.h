#pragma once

#include "match/live/result_card.h"
#include "ui/node.h"

namespace broadcast {

/// Both clubs' batting and pitching lines, of a result that has its record.
ui::Node BuildGameDetailsPanel(ui::Node parent, const GameResultCard& result, ui::Action onBack);

}  // namespace broadcast
