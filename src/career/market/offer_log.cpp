#include "career/market/offer_log.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <limits>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "career/finance/ledger.h"
#include "career/market/free_agency.h"
#include "career/market/overseas_posting.h"
#include "core/lists.h"
#include "core/text.h"
#include "core/text_map.h"
#include "data/front_office_data_access.h"
#include "season/clock.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

using Offer = Ref<FrontOfficeOfferRecord>;

void NoteChange() {
    ++State().offerLogRevision;
}

/// The log's records by id: for each id the first record, as a walk of the log front to back
/// would find it. Nobody changes a record's id in place, so the index holds while every record
/// keeps its place; it is built again after a function here has put one in or dropped one, and
/// when the log is another list than the one it indexed (after a load, say). A day of the market
/// puts in and looks up in turn, so the index is built often: it is an open table of each id's
/// hash and first place, which copies no id.
class LogIds {
public:
    Offer Find(std::span<const Offer> log, std::string_view id) {
        if (!Indexes(log)) Index(log);
        const std::size_t hash = TextHash{}(id);
        for (std::size_t at = hash & mask_; slots_[at].place != kFree; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (slot.hash == hash && log[slot.place]->id == id) return log[slot.place];
        }
        return nullptr;
    }

    void Reshaped() { indexed_ = false; }

private:
    static constexpr std::size_t kFree = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t kSmallestTable = 16;

    struct Slot {
        std::size_t hash = 0;
        std::size_t place = kFree;
    };

    bool Indexes(std::span<const Offer> log) const {
        return indexed_ && generation_ == StateGeneration() && size_ == log.size() &&
               (log.empty() || (first_ == log.front().get() && last_ == log.back().get()));
    }

    void Index(std::span<const Offer> log) {
        // Kept at most half full, so that a look-up seldom probes past its first slot.
        std::size_t tableSize = kSmallestTable;
        while (tableSize < 2 * log.size()) tableSize *= 2;
        slots_.assign(tableSize, Slot{});
        mask_ = tableSize - 1;
        for (std::size_t place = 0; place < log.size(); ++place) {
            const std::string& id = log[place]->id;
            const std::size_t hash = TextHash{}(id);
            std::size_t at = hash & mask_;
            // A later record of an id already met is not its first.
            while (slots_[at].place != kFree &&
                   (slots_[at].hash != hash || log[slots_[at].place]->id != id))
                at = (at + 1) & mask_;
            if (slots_[at].place == kFree) slots_[at] = {.hash = hash, .place = place};
        }
        indexed_ = true;
        generation_ = StateGeneration();
        size_ = log.size();
        first_ = log.empty() ? nullptr : log.front().get();
        last_ = log.empty() ? nullptr : log.back().get();
    }

    std::vector<Slot> slots_ = std::vector<Slot>(kSmallestTable);
    std::size_t mask_ = kSmallestTable - 1;
    bool indexed_ = false;
    int generation_ = 0;
    std::size_t size_ = 0;
    const FrontOfficeOfferRecord* first_ = nullptr;
    const FrontOfficeOfferRecord* last_ = nullptr;
};

LogIds& Ids() {
    static LogIds ids;
    return ids;
}

/// Removes records of the log, looking at them front to back, and never touches the ledger.
template <typename Test>
void RemoveFromLog(Test unwanted) {
    NoteChange();
    const int logSize = FinanceLedgerStart();
    RefList<FrontOfficeOfferRecord>& list = State().frontOfficeOffers;
    const auto logEnd = list.begin() + logSize;
    const auto kept = std::remove_if(list.begin(), logEnd, unwanted);
    if (kept == logEnd) return;
    list.erase(kept, logEnd);
    Ids().Reshaped();
}

/// The cap, applied to the log front to back: past its capacity a record goes unless it is still
/// needed. Losing this year's posting record would bring the club a second offer. The user's
/// players whose contracts ran out this winter are the only record of who left him: the close
/// frees a whole league's at once, more than the log holds, and the news names them afterwards.
class LogTrim {
public:
    bool operator()(const Offer& offer) {
        if (offer->id.empty()) return true;
        return ++position_ > kOfferLogCapacity && !IsOpenOffer(*offer) &&
               !offer->id.starts_with(thisYearsPosting_) && !IsUsersRecentExpiry(*offer);
    }

private:
    bool IsUsersRecentExpiry(const FrontOfficeOfferRecord& offer) const {
        return offer.kind == offer_kind::kFaRelease && offer.fromTeamId == userClub_ &&
               (offer.id.starts_with(thisYearsExpiries_) ||
                offer.id.starts_with(lastYearsExpiries_));
    }

    std::string thisYearsPosting_ = PostingRecordPrefix(Today().Year());
    std::string thisYearsExpiries_ = ExpiryRecordPrefix(Today().Year());
    std::string lastYearsExpiries_ = ExpiryRecordPrefix(Today().Year() - 1);
    int userClub_ = FrontOfficeDataAccess::SelectedTeamId();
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
    Ids().Reshaped();
    RefList<FrontOfficeOfferRecord>& list = State().frontOfficeOffers;
    list.insert(list.begin(), MakeRef(std::move(offer)));
}

void InsertAndTrimFrontOfficeOffers(std::vector<FrontOfficeOfferRecord> offers) {
    NoteChange();
    Ids().Reshaped();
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
    const Offer logged = Ids().Find(OfferLog(), offerId);
    return logged ? logged : FinanceLedgerEntryById(offerId);
}

}  // namespace SeasonSimulationStore
