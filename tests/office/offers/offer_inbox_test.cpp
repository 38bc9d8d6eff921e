#include <gmock/gmock.h>

#include <random>
#include <string>
#include <vector>

#include "career/market/offer_log.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/game_manager.h"
#include "office/offers/offer_inbox.h"
#include "tests/office/support/bare_desk.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

/// The box as a sync that compares every record of the log on every call would keep it.
class CopyingBox {
public:
    void Sync(int teamId) {
        for (const OfferRef& logged : Store::OfferLog()) {
            if (logged->fromTeamId != teamId && logged->toTeamId != teamId) continue;
            if (PendingOfferData* known = Find(logged->id)) {
                *known = *logged;
            } else {
                records_.push_back(*logged);
            }
        }
    }

    PendingOfferData* Find(std::string_view id) {
        const auto found = std::ranges::find(records_, id, &PendingOfferData::id);
        return found == records_.end() ? nullptr : &*found;
    }

    const std::vector<PendingOfferData>& Records() const { return records_; }

private:
    std::vector<PendingOfferData> records_;
};

bool IsCountered(const PendingOfferData& offer) {
    return offer.status == offer_status::kCountered;
}

std::vector<PendingOfferData> BoxContents() {
    return Map(PendingOfferInbox().Records(), [](const OfferRef& offer) { return *offer; });
}

class OfferInboxTest : public BareDeskTest {};

// Every way that the game changes the log or the box, in a random order, with a sync between
// some of them: the box must always hold what a full comparison would have given it.
TEST_F(OfferInboxTest, TheBoxFollowsEveryChangeOfTheLog) {
    constexpr const char* kStatuses[] = {"",
                                         offer_status::kUnderReview,
                                         offer_status::kCountered,
                                         offer_status::kAwaitingFinalApproval,
                                         offer_status::kAgreed,
                                         offer_status::kRefused,
                                         offer_status::kLapsed};
    std::mt19937 random(7);
    const auto pick = [&](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    const auto status = [&] { return std::string(kStatuses[pick(std::size(kStatuses))]); };
    const auto anyLogged = [&]() -> OfferRef {
        const auto log = Store::OfferLog();
        return log.empty() ? nullptr : log[pick(static_cast<int>(log.size()))];
    };

    CopyingBox expected;
    int next = 0;
    for (int step = 0; step < 3000; ++step) {
        switch (pick(9)) {
            case 0: {  // A new offer of either club, or one between two others.
                const int from = 1 + pick(3);
                Store::UpsertFrontOfficeOffer({.id = "offer-" + std::to_string(++next),
                                               .targetPlayerId = 900 + pick(20),
                                               .fromTeamId = from,
                                               .toTeamId = 1 + pick(3),
                                               .status = status()});
                break;
            }
            case 1:  // Written again through the log.
                if (const OfferRef logged = anyLogged()) {
                    PendingOfferData changed = *logged;
                    changed.status = status();
                    changed.summary = "step " + std::to_string(step);
                    Store::UpsertFrontOfficeOffer(changed);
                }
                break;
            case 2:  // Edited in place, as the market does with a contract's expiry.
                if (const OfferRef logged = anyLogged()) {
                    if (const auto stored = Store::FrontOfficeOfferById(logged->id)) {
                        stored->status = status();
                        stored->completionDateKey = std::to_string(step);
                    }
                }
                break;
            case 3: {  // Other clubs' business pushes old records out.
                std::vector<FrontOfficeOfferRecord> others;
                for (int i = 0; i < 1 + pick(40); ++i)
                    others.push_back({.id = "other-" + std::to_string(++next),
                                      .fromTeamId = 2,
                                      .toTeamId = 3,
                                      .status = offer_status::kAgreed});
                Store::InsertAndTrimFrontOfficeOffers(std::move(others));
                break;
            }
            case 4:
                Store::RemoveFrontOfficeOffersNaming(900 + pick(20));
                break;
            case 5:  // The box answers one of its open offers and logs it.
                if (const RefList<PendingOfferData> open = OpenOffers(); !open.empty()) {
                    const OfferRef offer = open[pick(Count(open))];
                    offer->status = status();
                    expected.Find(offer->id)->status = offer->status;
                    PersistPendingOffer(*offer);
                }
                break;
            case 6:  // The manager moves to another club, whose offers join the box.
                GameManager::Instance().selectedTeamId = 1 + pick(2);
                break;
            case 7:  // A look at the open offers before the box has caught up with the log.
                OpenOffers();
                break;
            default:
                SyncPendingOfferInboxFromStore();
                expected.Sync(FrontOfficeDataAccess::SelectedTeamId());
                ASSERT_EQ(BoxContents(), expected.Records()) << "after step " << step;
                ASSERT_EQ(
                    Map(OpenOffers(), [](const OfferRef& offer) { return offer->id; }),
                    Map(Filter(expected.Records(), Store::IsOpenOffer), &PendingOfferData::id));
                const std::string someId = "offer-" + std::to_string(1 + pick(next + 1));
                ASSERT_EQ(Store::FrontOfficeOfferById(someId),
                          FirstWhere(Store::OfferLog(),
                                     [&](const OfferRef& logged) { return logged->id == someId; }));
                ASSERT_EQ(Map(OpenOffersWhere(IsCountered),
                              [](const OfferRef& offer) { return offer->id; }),
                          Map(Filter(expected.Records(), IsCountered), &PendingOfferData::id));
        }
    }
    GameManager::Instance().selectedTeamId = kUserClub;
    EXPECT_GT(PendingOfferInbox().size(), 100u);
}

}  // namespace
}  // namespace FreshLobbyRuntime
