#pragma once

#include <functional>

#include "core/ref.h"
#include "season/records/draft_records.h"
#include "ui/node.h"

// The three cards of the draft room.
namespace FreshLobbyRuntime {

/// Whose pick it is, the user's waiting picks and the latest picks made.
void BuildDraftPickSide(ui::Node card, const DraftTurnState& turn,
                        const RefList<DraftPendingPickRecord>& pending);

/// The best prospects still to be had. On the user's turn each has a button that calls `pick`.
void BuildDraftProspectBoard(ui::Node card, const DraftTurnState& turn,
                             std::function<void(int playerId)> pick);

/// The round's clubs in picking order, with the one on the clock marked.
void BuildDraftTeamStrip(ui::Node card, const DraftTurnState& turn);

}  // namespace FreshLobbyRuntime
