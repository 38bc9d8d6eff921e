#include "career/market/offer_log.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <string>
#include <utility>

#include "career/finance/ledger.h"
#include "core/lists.h"
#include "core/text.h"
#include "season/clock.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

using Offer = Ref<FrontOfficeOfferRecord>;

void NoteChange() {
    ++State().offerLogRevision;
}

/// Removes records of the log, looking at them front to back, and never touches the ledger.
template <typename Test>
void RemoveFromLog(Test unwanted) {
    NoteChange();
    const int logSize = FinanceLedgerStart();
    RefList<FrontOfficeOfferRecord>& list = State().frontOfficeOffers;
    const auto logEnd = list.begin() + logSize;
    list.erase(std::remove_if(list.begin(), logEnd, unwanted), logEnd);
}

/// The cap, applied to the log front to back: past its capacity a record goes unless it is still
/// needed. Losing this year's posting record would bring the club a second offer.
class LogTrim {
public:
    bool operator()(const Offer& offer) {
        if (offer->id.empty()) return true;
        return ++position_ > kOfferLogCapacity && !IsOpenOffer(*offer) &&
               !offer->id.starts_with(thisYearsPosting_);
    }

private:
    std::string thisYearsPosting_ =
        fmt::format("{}-{}-", offer_kind::kOverseasPosting, Today().Year());
    int position_ = 0;
};

}  // namespace

bool IsOpenOffer(const FrontOfficeOfferRecord& offer) {
    return offer.status.empty() ||
           IsOneOf(offer.status,
                   {offer_status::kUnderReview, offer_status::kCountered,
                    offer_status::kAwaitingFinalApproval, offer_status::kJoining,
                    offer_status::kAwaitingClubApproval, offer_status::kOverseasMoveAgreed});
}

std::uint64_t OfferLogRevision() {
    return State().offerLogRevision;
}

std::span<const Offer> OfferLog() {
    const int logSize = FinanceLedgerStart();
    return std::span<const Offer>(State().frontOfficeOffers).first(logSize);
}

void UpsertFrontOfficeOffer(const FrontOfficeOfferRecord& offer) {
    if (offer.id.empty()) return;
    if (const Offer stored = FrontOfficeOfferById(offer.id)) {
        *stored = offer;
        TrimFrontOfficeOffers();
    } else {
        InsertAndTrimFrontOfficeOffers({offer});
    }
    Save();
}

void InsertFrontOfficeOffer(FrontOfficeOfferRecord offer) {
    NoteChange();
    RefList<FrontOfficeOfferRecord>& list = State().frontOfficeOffers;
    list.insert(list.begin(), MakeRef(std::move(offer)));
}

void InsertAndTrimFrontOfficeOffers(std::vector<FrontOfficeOfferRecord> offers) {
    NoteChange();
    RefList<FrontOfficeOfferRecord> log;
    const int logSize = FinanceLedgerStart();
    log.reserve(offers.size() + static_cast<std::size_t>(logSize));
    for (FrontOfficeOfferRecord& offer : std::ranges::reverse_view(offers))
        log.push_back(MakeRef(std::move(offer)));
    RefList<FrontOfficeOfferRecord>& list = State().frontOfficeOffers;
    const auto logEnd = list.begin() + logSize;
    log.insert(log.end(), list.begin(), logEnd);
    LogTrim trim;
    std::erase_if(log, std::ref(trim));

    // Only the log is moved, and the ledger behind it, most of the list, only when the log's
    // length changes.
    const int kept = std::min(Count(log), logSize);
    const auto rest = std::ranges::move(log.begin(), log.begin() + kept, list.begin()).out;
    if (kept < logSize) {
        list.erase(rest, logEnd);
    } else {
        list.insert(logEnd, std::make_move_iterator(log.begin() + kept),
                    std::make_move_iterator(log.end()));
    }
}

void TrimFrontOfficeOffers() {
    LogTrim trim;
    RemoveFromLog(std::ref(trim));
}

void RemoveFrontOfficeOffersNaming(int playerId) {
    RemoveFromLog([playerId](const Offer& offer) {
        return offer->targetPlayerId == playerId || Contains(offer->outgoingPlayerIds, playerId);
    });
}

RefList<FrontOfficeOfferRecord> RecentFrontOfficeOffers(int teamId, int count) {
    const auto involvesClub = [teamId](const Offer& offer) { return IsClubOffer(*offer, teamId); };
    return Take(Filter(OfferLog(), involvesClub), count);
}

Offer FrontOfficeOfferById(std::string_view offerId) {
    NoteChange();
    const Offer logged =
        FirstWhere(OfferLog(), [offerId](const Offer& offer) { return offer->id == offerId; });
    return logged ? logged : FinanceLedgerEntryById(offerId);
}

}  // namespace SeasonSimulationStore
