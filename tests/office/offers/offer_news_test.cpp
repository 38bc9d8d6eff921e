#include <gmock/gmock.h>

#include <random>
#include <string>
#include <vector>

#include "career/market/offer_log.h"
#include "core/lists.h"
#include "data/data_loader.h"
#include "data/localization.h"
#include "office/news/news_archive.h"
#include "office/news/shown_news.h"
#include "office/offers/offer_inbox.h"
#include "office/offers/offer_news.h"
#include "tests/office/support/bare_desk.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

class OfferNewsTest : public BareDeskTest {
protected:
    ~OfferNewsTest() override { GameLocalization::SetLanguage(GameLocalization::Language::Korean); }
};

/// What a repair that wrote every article of the box afresh would leave in the offer's article.
void ExpectRepaired(const PendingOfferData& offer, const NewsItem& article) {
    if (!Store::IsOpenOffer(offer)) {
        EXPECT_EQ(article.offerId, "") << offer.id;
        return;
    }
    const std::string_view kind = ResponseNewsKind(offer);
    EXPECT_EQ(article.newsKind, kind) << offer.id;
    EXPECT_EQ(article.offerId, kind.empty() ? "" : offer.id) << offer.id;
    if (kind.empty()) return;
    EXPECT_EQ(article.title, OfferNewsTitle(offer, OfferStage::Result)) << offer.id;
    EXPECT_EQ(article.body, OfferNewsBody(offer, OfferStage::Result)) << offer.id;
}

// The daily repair leaves alone what has not changed since it last looked. Every way that the
// game changes an offer, its target, its article or the language, in a random order: after each
// repair every article must read as if all had been written again.
/// The lists show what the repair has rewritten: titles decide between articles of one minute,
/// and an offer makes an article wait for its answer.
void ExpectShownInOrder() {
    const RefList<NewsItem> sorted = SortNewsItems(News().marketNewsInbox);
    const ShownNews shown = ShownArchive();
    EXPECT_EQ(shown.All(), sorted);
    EXPECT_EQ(Map(shown.MayWaitForAnswer(), &NewsItem::id),
              Map(Filter(sorted, [](const NewsRef& item) { return !item->offerId.empty(); }),
                  &NewsItem::id));
}

TEST_F(OfferNewsTest, TheRepairFollowsEveryChangeOfWhatTheArticlesSay) {
    constexpr const char* kStatuses[] = {offer_status::kUnderReview, offer_status::kCountered,
                                         offer_status::kCountered, offer_status::kAgreed,
                                         offer_status::kRefused};
    std::mt19937 random(11);
    const auto pick = [&](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    const auto status = [&] { return std::string(kStatuses[pick(std::size(kStatuses))]); };
    RefList<PlayerData> targets;
    for (int i = 0; i < 12; ++i) targets.push_back(Sign(kRivalClub, "SS"));
    const auto anyOffer = [&]() -> OfferRef {
        const auto& box = PendingOfferInbox().Records();
        return box.empty() ? nullptr : box[pick(static_cast<int>(box.size()))];
    };
    const auto anyArticle = [&]() -> NewsRef {
        const auto& archive = News().marketNewsInbox.Records();
        return archive.empty() ? nullptr : archive[pick(static_cast<int>(archive.size()))];
    };

    int next = 0;
    for (int step = 0; step < 2000; ++step) {
        switch (pick(14)) {
            case 0: {  // A new offer, answered at once or not yet.
                PendingOfferData offer{.id = "offer-" + std::to_string(++next),
                                       .kind = offer_kind::kContract,
                                       .targetPlayerId = targets[pick(Count(targets))]->id,
                                       .fromTeamId = kUserClub,
                                       .toTeamId = kRivalClub,
                                       .status = status(),
                                       .summary = "step " + std::to_string(step)};
                PersistPendingOffer(offer);
                if (pick(4) > 0) AddOfferNews(offer, OfferStage::Result);
                break;
            }
            case 1:  // The box answers or changes one of its open offers and logs it.
                if (const RefList<PendingOfferData> open = OpenOffers(); !open.empty()) {
                    const OfferRef offer = open[pick(Count(open))];
                    offer->status = status();
                    offer->counterSalaryMillion = pick(500);
                    offer->responseReason = "step " + std::to_string(step);
                    PersistPendingOffer(*offer);
                }
                break;
            case 2:  // The log's record is edited in place.
                if (const OfferRef offer = anyOffer()) {
                    if (const auto stored = Store::FrontOfficeOfferById(offer->id)) {
                        stored->status = status();
                        stored->summary = "edited at step " + std::to_string(step);
                    }
                }
                break;
            case 3:  // A day passes: the archive settles what it has signed.
                for (const NewsRef& article : News().marketNewsInbox) article->settled = true;
                break;
            case 4:  // A target leaves every list, or a newcomer comes. One always stays, for a
                     // new offer to name.
                if (pick(2) == 0 && targets.size() > 1) {
                    const int leaving = pick(Count(targets));
                    DataLoader::Instance().allPlayers.Remove(targets[leaving]->id);
                    targets.erase(targets.begin() + leaving);
                } else {
                    targets.push_back(Sign(kRivalClub, "SS"));
                }
                break;
            case 5:
                GameLocalization::SetLanguage(pick(2) == 0 ? GameLocalization::Language::English
                                                           : GameLocalization::Language::Korean);
                break;
            case 6:  // An answered offer's article is written anew.
                if (const OfferRef offer = anyOffer()) RefreshOfferResultNews(*offer);
                break;
            case 7:  // The archive still signs a fresh article.
                if (const NewsRef article = anyArticle(); article && !article->settled)
                    article->title = "signed at step " + std::to_string(step);
                NoteNewsRewritten();
                break;
            default:
                SyncPendingOfferInboxFromStore();
                RepairResponseNewsArticles();
                for (const OfferRef& offer : PendingOfferInbox()) {
                    if (const NewsRef article = News().marketNewsInbox.Find(offer->id + "-result"))
                        ExpectRepaired(*offer, *article);
                }
                ExpectShownInOrder();
                ASSERT_FALSE(HasFailure()) << "after step " << step;
        }
    }
    EXPECT_GT(PendingOfferInbox().size(), 100u);
}

}  // namespace
}  // namespace FreshLobbyRuntime
