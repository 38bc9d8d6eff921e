#include "office/offers/offer_inbox.h"

#include <limits>

#include "career/market/offer_log.h"
#include "core/text.h"
#include "office/offers/editor/offer_editor.h"
#include "office/offers/market/market_status.h"
#include "office/scouting/scouting_state.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {

Inbox<PendingOfferData>& PendingOfferInbox() {
    static Inbox<PendingOfferData> pendingOfferInbox;
    return pendingOfferInbox;
}

void ResetOfferState() {
    PendingOfferInbox() = {};
    OfferEditor() = {};
}

RefList<FrontOfficeOfferRecord> LoggedClubOffers() {
    // The log caps itself, and a cap here would hide the open offers that it spares.
    return SeasonSimulationStore::RecentFrontOfficeOffers(SelectedTeamId(),
                                                          std::numeric_limits<int>::max());
}

bool IsNegotiatedOffer(const PendingOfferData& record) {
    return !IsOneOf(record.kind, {offer_kind::kRelease, offer_kind::kFaRelease,
                                  offer_kind::kFaAiSigning, offer_kind::kOverseasPosting});
}

void PersistPendingOffer(const PendingOfferData& offer) {
    SeasonSimulationStore::UpsertFrontOfficeOffer(offer);
}

void SyncPendingOfferInboxFromStore() {
    // Called many times a day: it walks the log in place and copies only what has changed.
    const int teamId = SelectedTeamId();
    for (const OfferRef& logged : SeasonSimulationStore::OfferLog()) {
        if (logged->fromTeamId != teamId && logged->toTeamId != teamId) continue;
        if (const OfferRef known = PendingOfferInbox().Find(logged->id)) {
            if (*known != *logged) *known = *logged;
        } else if (PendingOfferInbox().AddLast(MakeRef(*logged)) && IsNegotiatedOffer(*logged)) {
            if (const PlayerRef target = PlayerByAnyId(logged->targetPlayerId))
                AddOfferTargetToRecruitmentFocus(*target);
        }
    }
}

OfferRef CurrentOfferById(std::string_view offerId) {
    SyncPendingOfferInboxFromStore();
    return PendingOfferInbox().Find(offerId);
}

void AddOfferTargetToRecruitmentFocus(const PlayerData& player) {
    if (!IsOwnPlayer(player)) Scouting().focusedPlayerIds.insert(player.id);
}

}  // namespace FreshLobbyRuntime
