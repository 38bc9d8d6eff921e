#pragma once

#include "match/live/result_card.h"
#include "ui/node.h"

namespace broadcast {

/// Covers the canvas with the final score, the MVP and the injuries, with the box score behind a
/// button.
void BuildGameResultOverlay(ui::Node canvas, const GameResultCard& result, ui::Action onLobby);

}  // namespace broadcast
