#pragma once

#include <string>

#include "office/notice.h"
#include "office/offers/offer_record.h"

/// Sending what the offer editor holds.
namespace FreshLobbyRuntime {

/// Whether the player has announced his retirement, after which he hears no offers.
bool OfferLockedByRetirement(const PlayerData& player);

/// Why nobody can deal for the player; empty when somebody can.
std::string OfferTargetProblem(const PlayerRef& player);

/// The offer that the editor's terms make, stored nowhere yet.
PendingOfferData BuildPendingOffer(const PlayerRef& player);

/// The offer's target and terms in one line.
std::string OfferSummaryText(const PlayerData& player, const PendingOfferData& offer);

/// Sends a formal offer, which costs nothing until it is answered two days later.
Notice SendCurrentOfferToInbox(const PlayerRef& player);

/// Has the offer answered, and if accepted carried out, on the spot.
Notice ResolveCurrentOfferNow(const PlayerRef& player);

}  // namespace FreshLobbyRuntime
