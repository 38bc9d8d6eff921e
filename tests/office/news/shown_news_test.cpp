#include "office/news/shown_news.h"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "core/lists.h"
#include "core/text.h"
#include "office/news/bylines.h"
#include "office/news/news_archive.h"
#include "office/news/news_response.h"
#include "tests/office/support/bare_desk.h"

namespace FreshLobbyRuntime {
namespace {

using SeasonSimulationStore::SetCurrentTime;
using SeasonSimulationStore::Today;

using ShownNewsTest = BareDeskTest;

/// The kept order against a fresh sort of the archive, after each change.
void ExpectSameAsSorting() {
    const ShownNews shown = ShownArchive();
    const RefList<NewsItem> sorted = SortNewsItems(News().marketNewsInbox);
    ASSERT_EQ(Map(shown.All(), &NewsItem::id), Map(sorted, &NewsItem::id));
    for (int i = 0; i < shown.Size(); ++i) EXPECT_EQ(shown.SentAt(i), sorted[i]->sentAt);
    EXPECT_EQ(shown.MayWaitForAnswer(), Filter(sorted, [](const NewsRef& item) {
                  return !item->offerId.empty() || StartsWithIgnoreCase(item->id, "draft-");
              }));
    EXPECT_EQ(shown.Take(2), Take(sorted, 2));
    std::vector<int> dayStarts;
    for (int i = 0; i < Count(sorted); ++i) {
        if (i == 0 || sorted[i]->sentAt.Date() != sorted[i - 1]->sentAt.Date())
            dayStarts.push_back(i);
    }
    std::vector<int> shownDayStarts;
    for (int day = 0; day < shown.Days(); ++day) shownDayStarts.push_back(shown.DayStart(day));
    EXPECT_EQ(shownDayStarts, dayStarts);
}

TEST_F(ShownNewsTest, KeepsTheOrderOfASortThroughEveryChangeOfTheArchive) {
    SetCurrentTime(12, 0);
    const auto publish = [](std::string id, std::string title, int hour) {
        PublishNews({.id = std::move(id), .title = std::move(title), .sentAt = Today().At(hour)});
    };
    ExpectSameAsSorting();
    // Twins in the same minute keep the archive's order, the newest in front.
    for (const char* id : {"a", "b", "c", "d"}) publish(id, "twin", 9);
    publish("e", "other", 9);
    publish("Draft-1", "draft", 8);
    publish("later", "future", 15);
    ExpectSameAsSorting();
    // Each day's articles under its date, the future left out.
    for (const auto& [id, daysAgo] : {std::pair("old-a", 1), {"old-b", 3}, {"old-c", 1}}) {
        PublishNews({.id = id, .title = "old", .sentAt = Today().AddDays(-daysAgo).At(10)});
    }
    PublishNews({.id = "tomorrow", .title = "next", .sentAt = Today().AddDays(1).At(9)});
    ExpectSameAsSorting();

    publish("f", "twin", 9);
    ExpectSameAsSorting();

    News().marketNewsInbox.Find("b")->title = "retitled";
    News().marketNewsInbox.Find("c")->sentAt = Today().At(10);
    News().marketNewsInbox.Find("d")->sentAt = Today().At(13);
    News().marketNewsInbox.Find("e")->offerId = "offer-1";
    NoteNewsRewritten();
    ExpectSameAsSorting();

    // A title that changes while its article is alone in its minute counts once another comes.
    publish("alone", "zz", 11);
    ExpectSameAsSorting();
    News().marketNewsInbox.Find("alone")->title = "aa";
    NoteNewsRewritten();
    ExpectSameAsSorting();
    publish("joins", "mm", 11);
    ExpectSameAsSorting();

    SetCurrentTime(16, 0);
    ExpectSameAsSorting();
    News().marketNewsInbox.Find("e")->offerId.clear();
    NoteNewsRewritten();
    ExpectSameAsSorting();

    News().marketNewsInbox.AddLast(
        MakeNews({.id = "last", .title = "twin", .sentAt = Today().At(9)}));
    ExpectSameAsSorting();
    publish("g", "twin", 9);
    ExpectSameAsSorting();

    News().marketNewsInbox.RemoveIf([](const NewsItem& item) { return item.id == "a"; });
    ExpectSameAsSorting();
    News() = {};
    ExpectSameAsSorting();
    publish("a", "again", 9);
    ExpectSameAsSorting();
}

TEST_F(ShownNewsTest, FollowsEveryWriterThatChangesAnArchivedArticle) {
    SetCurrentTime(12, 0);
    PublishNews({.id = "round", .title = "round", .sentAt = Today().At(9)});
    for (const char* id : {"x", "y"})
        PublishNews({.id = id, .title = "twin", .sentAt = Today().At(9, 5)});
    PublishNews({.id = "answer",
                 .title = "answer",
                 .sentAt = Today().At(15),
                 .newsKind = news_kind::kOfferCounter,
                 .offerId = "offer-2"});
    ExpectSameAsSorting();

    // A rewrite keeps the minute, but its title now decides between the twins.
    PublishOrRewriteNews({.id = "x", .title = "first"});
    ExpectSameAsSorting();
    PublishOrRewriteNews({.id = "y", .title = "twin", .offerId = "offer-1"});
    ExpectSameAsSorting();
    // An article that waits for an answer is brought in from the future.
    PullResponseRequiredNewsIntoView();
    ASSERT_EQ(News().marketNewsInbox.Find("answer")->sentAt, Today().At(12));
    ExpectSameAsSorting();
    // A round minute is given a natural one.
    NormalizeUnsettledNews();
    ASSERT_NE(News().marketNewsInbox.Find("round")->sentAt, Today().At(9));
    ExpectSameAsSorting();
}

}  // namespace
}  // namespace FreshLobbyRuntime
