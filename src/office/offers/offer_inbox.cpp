#include "office/offers/offer_inbox.h"

#include <cstddef>
#include <cstdint>
#include <deque>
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

/// The open records of the box, in its order. While the box's stamp stays the same they are the
/// ones of the last look. Between two records' arrivals or departures an offer of the box only
/// closes, but for the log opening one again, which the sync reports: so the list starts afresh
/// from the box when it gains or loses a record or the log reopens one, and otherwise only lets
/// go of the offers that have closed. Whether an offer is open depends on its status alone, so
/// one that still has the status it was found open with is not asked again.
class OpenOfferIndex {
public:
    using Test = bool (*)(const PendingOfferData&);

    const RefList<PendingOfferData>& Of(const Inbox<PendingOfferData>& box,
                                        const OfferBoxStamp& stamp) {
        if (lookedAt_ == stamp) return open_;
        if (generation_ != box.Generation() || size_ != box.size()) {
            generation_ = box.Generation();
            size_ = box.size();
            open_ = Filter(box, IsOpen);
            statuses_ = Map(open_, [](const OfferRef& offer) { return offer->status; });
        } else {
            LetGoOfClosed();
        }
        lookedAt_ = stamp;
        picked_.clear();
        return open_;
    }

    /// Valid only just after `Of`.
    const RefList<PendingOfferData>& Where(Test test) {
        for (const auto& [pickedBy, offers] : picked_) {
            if (pickedBy == test) return offers;
        }
        return picked_
            .emplace_back(test,
                          Filter(open_, [test](const OfferRef& offer) { return test(*offer); }))
            .second;
    }

    void Reopened() {
        size_ = kUnknown;
        lookedAt_.reset();
    }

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
    std::optional<OfferBoxStamp> lookedAt_;
    /// The open offers that each test has picked since that look; a deque, so that one test's
    /// list stays where it is while another's is added.
    std::deque<std::pair<Test, RefList<PendingOfferData>>> picked_;
};

/// What the box was last brought up to date with: while none of it changes, the log holds
/// nothing that the box lacks.
struct SyncedWith {
    OfferBoxStamp box;
    int teamId = 0;

    bool operator==(const SyncedWith&) const = default;
};

struct OfferBox {
    Inbox<PendingOfferData> offers;
    std::uint64_t copies = 0;  ///< The records that syncs have written into the box.
    OpenOfferIndex open;
    std::optional<SyncedWith> synced;
};

OfferBox& Box() {
    static OfferBox box;
    return box;
}

}  // namespace

Inbox<PendingOfferData>& PendingOfferInbox() {
    return Box().offers;
}

OfferBoxStamp CurrentOfferBoxStamp() {
    return {.state = SeasonSimulationStore::StateGeneration(),
            .log = SeasonSimulationStore::OfferLogRevision(),
            .box = Box().offers.Generation(),
            .size = Box().offers.size(),
            .copies = Box().copies};
}

const RefList<PendingOfferData>& OpenOffers() {
    return Box().open.Of(Box().offers, CurrentOfferBoxStamp());
}

const RefList<PendingOfferData>& OpenOffersWhere(bool (*test)(const PendingOfferData&)) {
    OpenOffers();
    return Box().open.Where(test);
}

RefList<PendingOfferData> TradesAwaitingApproval() {
    return OpenOffersWhere(IsTradeApprovalPending);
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

bool IsOfferMade(const PendingOfferData& record) {
    return IsNegotiatedOffer(record) && record.status != offer_status::kCoachDraft;
}

void PersistPendingOffer(const PendingOfferData& offer) {
    SeasonSimulationStore::UpsertFrontOfficeOffer(offer);
}

void SyncPendingOfferInboxFromStore() {
    // Called many times a day: it walks the log only after a change, in place, and copies only
    // what has changed.
    const int teamId = SelectedTeamId();
    if (Box().synced == SyncedWith{CurrentOfferBoxStamp(), teamId}) return;
    for (const OfferRef& logged : SeasonSimulationStore::OfferLog()) {
        if (!IsClubOffer(*logged, teamId)) continue;
        if (const OfferRef known = PendingOfferInbox().Find(logged->id)) {
            if (*known == *logged) continue;
            const bool wasOpen = IsOpenOffer(*known);
            *known = *logged;
            ++Box().copies;
            if (!wasOpen && IsOpenOffer(*known)) Box().open.Reopened();
        } else if (PendingOfferInbox().AddLast(MakeRef(*logged))) {
            ++Box().copies;
            if (!IsNegotiatedOffer(*logged)) continue;
            if (const PlayerRef target = PlayerByAnyId(logged->targetPlayerId))
                AddOfferTargetToRecruitmentFocus(*target);
        }
    }
    Box().synced = SyncedWith{CurrentOfferBoxStamp(), teamId};
}

OfferRef CurrentOfferById(std::string_view offerId) {
    SyncPendingOfferInboxFromStore();
    return PendingOfferInbox().Find(offerId);
}

void AddOfferTargetToRecruitmentFocus(const PlayerData& player) {
    if (!IsOwnPlayer(player)) Scouting().focusedPlayerIds.insert(player.id);
}

}  // namespace FreshLobbyRuntime
