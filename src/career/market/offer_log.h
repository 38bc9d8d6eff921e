#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/ref.h"
#include "season/records/front_office_records.h"

/// The front office's log of offers and market moves, newest first.
namespace SeasonSimulationStore {

/// Records past this many are dropped, unless they are still needed.
inline constexpr int kOfferLogCapacity = 120;

/// Whether somebody has yet to answer the offer or to carry it out.
bool IsOpenOffer(const FrontOfficeOfferRecord& offer);

/// Whether the club sent the offer or received it.
inline bool IsClubOffer(const FrontOfficeOfferRecord& offer, int teamId) {
    return offer.fromTeamId == teamId || offer.toTeamId == teamId;
}

/// The stored records without the ledger behind them, for reading. Good until the log or the
/// ledger changes.
std::span<const Ref<FrontOfficeOfferRecord>> OfferLog();

/// Changes whenever a record of the log may have changed: one is written, put in or dropped by the
/// functions here, or handed out by `FrontOfficeOfferById`, the one way to edit a record in place.
/// A copy of the log that was true under one revision holds as long as it and the season last:
/// the count is kept with the season, so a load or a new career starts it afresh.
std::uint64_t OfferLogRevision();

/// Overwrites the stored record of that id where it stands, or else puts a copy first; then trims
/// the log and saves. An offer without an id is ignored.
void UpsertFrontOfficeOffer(const FrontOfficeOfferRecord& offer);

/// Puts a record first without trimming or saving, for a caller that has many to add.
void InsertFrontOfficeOffer(FrontOfficeOfferRecord offer);

/// Puts the records first as one `InsertFrontOfficeOffer` for each in turn would, so that the last
/// is first, and then applies the cap, as `TrimFrontOfficeOffers` would; but moves only the log
/// unless its length changes.
void InsertAndTrimFrontOfficeOffers(std::vector<FrontOfficeOfferRecord> offers);

/// Applies the cap. It spares open offers and this year's posting offer.
void TrimFrontOfficeOffers();

/// Drops every record that has the player as its target or among its outgoing players.
void RemoveFrontOfficeOffersNaming(int playerId);

/// The newest `count` records in which the club is the sender or the receiver, for reading.
RefList<FrontOfficeOfferRecord> RecentFrontOfficeOffers(int teamId, int count);

/// The log record or ledger row with that id, or null. It may be edited in place, at once: the
/// hand-out counts as the change in `OfferLogRevision`.
Ref<FrontOfficeOfferRecord> FrontOfficeOfferById(std::string_view offerId);

}  // namespace SeasonSimulationStore
