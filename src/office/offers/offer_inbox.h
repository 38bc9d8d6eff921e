#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "office/inbox.h"
#include "office/offers/offer_record.h"

/// The negotiation box: the offers of the user's club. The season's offer log has the last word on
/// each of them, but the box also remembers those that the log has dropped.
namespace FreshLobbyRuntime {

/// Saved whole, in its order.
Inbox<PendingOfferData>& PendingOfferInbox();

/// Tells apart what the box holds: while it stays the same, the box has the same records with the
/// same fields. It moves with every record that the box gains or loses, with every change that a
/// sync copies from the log, and with every change of the log, to which each offer of the box
/// that is changed goes at once.
struct OfferBoxStamp {
    int state = 0;
    std::uint64_t log = 0;
    std::uint64_t box = 0;
    std::size_t size = 0;
    std::uint64_t copies = 0;

    bool operator==(const OfferBoxStamp&) const = default;
};

OfferBoxStamp CurrentOfferBoxStamp();

/// The box's open offers (`IsOpenOffer`), in the box's order: all that a daily check of what waits
/// for an answer or a move needs to visit, however long the career. An offer that the box closes
/// leaves the list once it has gone to the log. Good until the next call.
const RefList<PendingOfferData>& OpenOffers();

/// Those of them that pass the test, which may look at nothing but the offer's fields. They are
/// picked again only after the box has changed. Good until the next call of either.
const RefList<PendingOfferData>& OpenOffersWhere(bool (*test)(const PendingOfferData&));

/// The open offers that are other clubs' proposals waiting for the manager's answer.
RefList<PendingOfferData> TradesAwaitingApproval();

/// Empties the box and the offer editor, for a new career or before a load.
void ResetOfferState();

/// The log's own records of the user's club, newest first.
RefList<FrontOfficeOfferRecord> LoggedClubOffers();

/// False for what the log only notes: a release, an expiry, a computer club's signing, a posting.
bool IsNegotiatedOffer(const PendingOfferData& record);

/// Whether one side has put the offer to the other: it is negotiated, and no coach's draft that
/// waits for the manager to send it.
bool IsOfferMade(const PendingOfferData& record);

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
