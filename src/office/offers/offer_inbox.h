#pragma once

#include <string_view>

#include "office/inbox.h"
#include "office/offers/offer_record.h"

/// The negotiation box: the offers of the user's club. The season's offer log has the last word on
/// each of them, but the box also remembers those that the log has dropped.
namespace FreshLobbyRuntime {

/// Saved whole, in its order.
Inbox<PendingOfferData>& PendingOfferInbox();

/// The box's open offers (`IsOpenOffer`), in the box's order: all that a daily check of what waits
/// for an answer or a move needs to visit, however long the career. Good until the next call.
const RefList<PendingOfferData>& OpenOffers();

/// The open offers that are other clubs' proposals waiting for the manager's answer.
RefList<PendingOfferData> TradesAwaitingApproval();

/// Empties the box and the offer editor, for a new career or before a load.
void ResetOfferState();

/// The log's own records of the user's club, newest first.
RefList<FrontOfficeOfferRecord> LoggedClubOffers();

/// False for what the log only notes: a release, an expiry, a computer club's signing, a posting.
bool IsNegotiatedOffer(const PendingOfferData& record);

/// Copies the offer into the season's log. An offer of the box that is changed goes to the log
/// at once, so that the box and the log agree between the steps of a day.
void PersistPendingOffer(const PendingOfferData& offer);

/// Brings the box up to date with the log; it looks at the log only after the log has changed.
/// The target of an offer that is new to the box joins the recruitment focus.
void SyncPendingOfferInboxFromStore();

/// The box's record with that id, brought up to date; or null.
OfferRef CurrentOfferById(std::string_view offerId);

/// Makes another club's player, or a free agent, a recruitment target.
void AddOfferTargetToRecruitmentFocus(const PlayerData& player);

}  // namespace FreshLobbyRuntime
