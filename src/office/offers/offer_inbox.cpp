#include "office/offers/offer_inbox.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "career/market/offer_log.h"
#include "core/lists.h"
#include "core/text.h"
#include "office/offers/editor/offer_editor.h"
#include "office/offers/market/market_status.h"
#include "office/scouting/scouting_state.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"
#include "season/season_state.h"

namespace FreshLobbyRuntime {

namespace {

using SeasonSimulationStore::IsClubOffer;
using SeasonSimulationStore::IsOpenOffer;

bool IsOpen(const OfferRef& offer) {
    return IsOpenOffer(*offer);
}

/// The open records of the box, in its order. Between two records' arrivals or departures an
/// offer of the box only closes, but for the log opening one again, which the sync reports: so
/// the list starts afresh from the box when it gains or loses a record or the log reopens one, and
/// otherwise only lets go of the offers that have closed. Whether an offer is open depends on its
/// status alone, so one that still has the status it was found open with is not asked again.
class OpenOfferIndex {
public:
    const RefList<PendingOfferData>& Of(const Inbox<PendingOfferData>& box) {
        if (generation_ != box.Generation() || size_ != box.size()) {
            generation_ = box.Generation();
            size_ = box.size();
            open_ = Filter(box, IsOpen);
            statuses_ = Map(open_, [](const OfferRef& offer) { return offer->status; });
        } else {
            LetGoOfClosed();
        }
        return open_;
    }

    void Reopened() { size_ = kUnknown; }

private:
    static constexpr std::size_t kUnknown = std::numeric_limits<std::size_t>::max();

    void LetGoOfClosed() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < open_.size(); ++i) {
            if (open_[i]->status != statuses_[i]) {
                if (!IsOpen(open_[i])) continue;
                statuses_[i] = open_[i]->status;
            }
            if (kept != i) {
                open_[kept] = std::move(open_[i]);
                statuses_[kept] = std::move(statuses_[i]);
            }
            ++kept;
        }
        open_.resize(kept);
        statuses_.resize(kept);
    }

    RefList<PendingOfferData> open_;
    std::vector<std::string> statuses_;  ///< Each open offer's status when it was last asked.
    std::uint64_t generation_ = 0;
    std::size_t size_ = kUnknown;
};

/// What the box was last brought up to date with: while none of it changes, the log holds
/// nothing that the box lacks. The log's revision notes every change to its records, the box's
/// generation and size every record that it loses or gains, the state's generation a load.
struct SyncedWith {
    int state = 0;
    std::uint64_t log = 0;
    std::uint64_t box = 0;
    std::size_t size = 0;
    int teamId = 0;

    bool operator==(const SyncedWith&) const = default;
};

struct OfferBox {
    Inbox<PendingOfferData> offers;
    OpenOfferIndex open;
    std::optional<SyncedWith> synced;
};

OfferBox& Box() {
    static OfferBox box;
    return box;
}

SyncedWith CurrentSyncKey(int teamId) {
    return {.state = SeasonSimulationStore::StateGeneration(),
            .log = SeasonSimulationStore::OfferLogRevision(),
            .box = Box().offers.Generation(),
            .size = Box().offers.size(),
            .teamId = teamId};
}

}  // namespace

Inbox<PendingOfferData>& PendingOfferInbox() {
    return Box().offers;
}

const RefList<PendingOfferData>& OpenOffers() {
    return Box().open.Of(Box().offers);
}

RefList<PendingOfferData> TradesAwaitingApproval() {
    return Filter(OpenOffers(),
                  [](const OfferRef& offer) { return IsTradeApprovalPending(*offer); });
}

void ResetOfferState() {
    Box() = {};
    OfferEditor() = {};
}

RefList<FrontOfficeOfferRecord> LoggedClubOffers() {
    // The log caps itself, and a cap here would hide the open offers that it spares.
    const int teamId = SelectedTeamId();
    return Filter(SeasonSimulationStore::OfferLog(),
                  [teamId](const OfferRef& logged) { return IsClubOffer(*logged, teamId); });
}

bool IsNegotiatedOffer(const PendingOfferData& record) {
    return !IsOneOf(record.kind, {offer_kind::kRelease, offer_kind::kFaRelease,
                                  offer_kind::kFaAiSigning, offer_kind::kOverseasPosting});
}

void PersistPendingOffer(const PendingOfferData& offer) {
    SeasonSimulationStore::UpsertFrontOfficeOffer(offer);
}

void SyncPendingOfferInboxFromStore() {
    // Called many times a day: it walks the log only after a change, in place, and copies only
    // what has changed.
    const int teamId = SelectedTeamId();
    if (Box().synced == CurrentSyncKey(teamId)) return;
    for (const OfferRef& logged : SeasonSimulationStore::OfferLog()) {
        if (!IsClubOffer(*logged, teamId)) continue;
        if (const OfferRef known = PendingOfferInbox().Find(logged->id)) {
            if (*known == *logged) continue;
            const bool wasOpen = IsOpenOffer(*known);
            *known = *logged;
            if (!wasOpen && IsOpenOffer(*known)) Box().open.Reopened();
        } else if (PendingOfferInbox().AddLast(MakeRef(*logged)) && IsNegotiatedOffer(*logged)) {
            if (const PlayerRef target = PlayerByAnyId(logged->targetPlayerId))
                AddOfferTargetToRecruitmentFocus(*target);
        }
    }
    Box().synced = CurrentSyncKey(teamId);
}

OfferRef CurrentOfferById(std::string_view offerId) {
    SyncPendingOfferInboxFromStore();
    return PendingOfferInbox().Find(offerId);
}

void AddOfferTargetToRecruitmentFocus(const PlayerData& player) {
    if (!IsOwnPlayer(player)) Scouting().focusedPlayerIds.insert(player.id);
}

}  // namespace FreshLobbyRuntime
