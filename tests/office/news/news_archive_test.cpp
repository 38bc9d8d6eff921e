/*
 * Exercises the news archive and what leans on it: the inbox that keeps ids unique, the caches
 * that tie reports to articles, read marks, the settling walk, send times and bylines. The tests
 * share the desk's News() state and change it through publishing, removal and replacement, because
 * those are the events the caches must notice. Publishing puts an article at the front and leaves
 * remembered results valid, while a removal or a fresh archive drops them. Times are checked
 * against the current clock, which decides what the reader can see.
 */
#include "office/news/news_archive.h"

#include <gmock/gmock.h>

#include "core/hash.h"
#include "core/lists.h"
#include "office/news/bylines.h"
#include "office/news/news_time.h"
#include "office/scouting/scouting_state.h"
#include "tests/office/support/bare_desk.h"

namespace FreshLobbyRuntime {
namespace {

using SeasonSimulationStore::SetCurrentTime;
using SeasonSimulationStore::Today;
using testing::ElementsAre;

using NewsArchiveTest = BareDeskTest;

// Makes an article dated today without putting it in the archive. Whether it starts unread depends
// on the ids already marked as read.
NewsRef Item(std::string id, std::string title, int hour) {
    return MakeNews({.id = std::move(id), .title = std::move(title), .sentAt = Today().At(hour)});
}

TEST_F(NewsArchiveTest, HoldsEachIdOnceAndFindsItAfterRemovals) {
    const NewsRef first = Item("a", "first", 7);
    // The second \"a\" and the article without an id are both refused, which leaves a and b. The
    // published c then goes in front of them.
    for (const NewsRef& item :
         {first, Item("a", "again", 7), Item("", "no id", 7), Item("b", "second", 7)})
        News().marketNewsInbox.AddLast(item);
    EXPECT_FALSE(PublishNews({.id = "b"}));
    EXPECT_TRUE(PublishNews({.id = "c"}));
    Inbox<NewsItem>& archive = News().marketNewsInbox;
    EXPECT_THAT(Map(archive, &NewsItem::id), ElementsAre("c", "a", "b"));
    EXPECT_EQ(archive.Find("a"), first);

    archive.RemoveIf([](const NewsItem& item) { return item.id == "a"; });
    EXPECT_EQ(archive.Find("a"), nullptr);
    // A removed id is free again, so the index of ids must follow removals.
    EXPECT_TRUE(PublishNews({.id = "a"}));
}

TEST_F(NewsArchiveTest, AFeedForgetsItsArticlesWhenTheArchiveLosesOneOrStartsAfresh) {
    struct Report {
        std::string id;
    };
    ArchivedFeed<Report> feed;
    const auto report = MakeRef(Report{.id = "report"});
    int lookups = 0;
    const auto articleOf = [&] {
        // The id is built only when the feed has no remembered article, so lookups counts the
        // misses of that memory.
        return feed.ArticleOf(report, [&] {
            ++lookups;
            return report->id;
        });
    };

    EXPECT_EQ(articleOf(), nullptr);
    PublishNews({.id = "report"});
    PublishNews({.id = "other"});
    const NewsRef article = articleOf();
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(articleOf(), article);
    // The first call found nothing and that was not remembered; the second looked again and found
    // the article; the third was answered from memory.
    EXPECT_EQ(lookups, 2);

    // Removing an unrelated article is enough to make the feed forget, which costs one more lookup
    // but gives the same article.
    News().marketNewsInbox.RemoveIf([](const NewsItem& item) { return item.id == "other"; });
    EXPECT_EQ(articleOf(), article);
    EXPECT_EQ(lookups, 3);
    News().marketNewsInbox.RemoveIf([](const NewsItem& item) { return item.id == "report"; });
    EXPECT_EQ(articleOf(), nullptr);

    PublishNews({.id = "report"});
    EXPECT_NE(articleOf(), nullptr);
    // A new archive holds none of the old articles, so a remembered one must not survive the
    // replacement.
    News() = {};
    EXPECT_EQ(articleOf(), nullptr);
}

TEST_F(NewsArchiveTest, APassIsLeftOutOnlyWhileItsFeedAndTheArchiveStandStill) {
    struct Report {
        std::string id;
    };
    RefList<Report> reports = {MakeRef(Report{.id = "a"})};
    PassedFeed<Report> pass;
    WrittenRecords<Report> written;
    EXPECT_FALSE(pass.Holds(reports));
    pass.Passed(reports);
    written.Add(reports.front());
    // An added article cannot undo work already done, so neither the pass nor the written record
    // lapses.
    PublishNews({.id = "other"});
    EXPECT_TRUE(pass.Holds(reports));
    EXPECT_TRUE(written.Contains(reports.front()));

    // A record of the same contents is another record.
    reports.insert(reports.begin(), MakeRef(Report{.id = "a"}));
    // The list has grown at the front, so the pass no longer covers it. Records are told apart by
    // identity, not by id.
    EXPECT_FALSE(pass.Holds(reports));
    EXPECT_FALSE(written.Contains(reports.front()));
    pass.Passed(reports);
    EXPECT_TRUE(pass.Holds(reports));

    // The lost article might have been one that the pass wrote, so after any removal the reports
    // have to be gone through again.
    News().marketNewsInbox.RemoveIf([](const NewsItem& item) { return item.id == "other"; });
    EXPECT_FALSE(pass.Holds(reports));
    EXPECT_FALSE(written.Contains(reports.back()));
    pass.Passed(reports);
    News() = {};
    EXPECT_FALSE(pass.Holds(reports));
}

TEST_F(NewsArchiveTest, SortingHidesTheFutureAndPutsTheNewestFirst) {
    SetCurrentTime(12, 0);
    Inbox<NewsItem> items;
    // At 12:00 the article of 13:00 is still hidden, while the one of 12:00 shows. The twin never
    // gets into the inbox, as its id is taken. The two of 9:00 are ordered by title, A before B.
    for (const NewsRef& item : {Item("b", "B", 9), Item("c", "A", 9), Item("a", "fresh", 12),
                                Item("a", "twin", 11), Item("d", "later", 13)})
        items.AddLast(item);
    EXPECT_THAT(Map(SortNewsItems(items), &NewsItem::title), ElementsAre("fresh", "A", "B"));
}

TEST_F(NewsArchiveTest, WhatWasReadStaysReadWhenItIsWrittenAgain) {
    PublishNews({.id = "archived"});
    Scouting().scoutReports.push_back(MakeRef(ScoutReport{.id = "scout-1"}));
    // Reaches the archive and the scout reports besides the list passed in. The ids are kept, so
    // an article built later under one of them starts as read.
    MarkAllNewsAsRead({Item("shown", "", 7)});
    EXPECT_THAT(News().readNewsIds, ElementsAre("archived", "scout-1", "shown"));
    EXPECT_FALSE(News().marketNewsInbox.Find("archived")->unread);
    EXPECT_FALSE(Item("shown", "", 7)->unread);
    EXPECT_TRUE(Item("new", "", 7)->unread);
}

TEST_F(NewsArchiveTest, OnlyTheUnsettledArticlesAreLookedAtUntilASettledOneIsRewritten) {
    // The archive as a load leaves it: newest first, nothing settled yet.
    for (const std::string id : {"new", "old", "older"})
        News().marketNewsInbox.AddLast(Item(id, "", 7));
    const auto ids = [] { return Map(UnsettledNews(), &NewsItem::id); };
    EXPECT_THAT(ids(), ElementsAre("new", "old", "older"));
    const auto notOld = [](const NewsItem& item) { return item.id != "old"; };
    // The filter skips old but does not end the walk, so older behind it is still returned.
    EXPECT_THAT(Map(UnsettledNews(notOld), &NewsItem::id), ElementsAre("new", "older"));

    // Settling the two at the back lets the next walk remember where the settled end begins.
    for (const std::string id : {"old", "older"}) News().marketNewsInbox.Find(id)->settled = true;
    EXPECT_THAT(ids(), ElementsAre("new"));
    // Clearing the flag by hand does not move that remembered border.
    News().marketNewsInbox.Find("older")->settled = false;
    EXPECT_THAT(ids(), ElementsAre("new")) << "the settled end of the archive is not walked again";

    // A rewritten article may move again, and the walk goes to the end once more.
    PublishNews({.id = "newest", .sentAt = Today().At(8)});
    // Rewriting unsettles old and drops the border, so older, whose flag was cleared above, turns
    // up again as well.
    PublishOrRewriteNews({.id = "old", .title = "rewritten"});
    EXPECT_THAT(ids(), ElementsAre("newest", "new", "old", "older"));
}

TEST_F(NewsArchiveTest, WhatTheSettlingPassFinalizesIsNotVisitedAgain) {
    for (const std::string id : {"today", "yesterday", "older"})
        News().marketNewsInbox.AddLast(Item(id, "", 7));
    const auto settleAllBut = [](std::string_view open) {
        std::vector<std::string> visited;
        // An article is settled when the callback returns true. The one left open is visited by
        // the next pass, and once it is settled too there is nothing to visit.
        SettleNews([&](NewsItem& item) {
            visited.push_back(item.id);
            return item.id != open;
        });
        return visited;
    };
    EXPECT_THAT(settleAllBut("today"), ElementsAre("today", "yesterday", "older"));
    EXPECT_THAT(settleAllBut("none"), ElementsAre("today"));
    EXPECT_THAT(settleAllBut("none"), testing::IsEmpty());
    EXPECT_TRUE(News().marketNewsInbox.Find("yesterday")->settled);
}

TEST_F(NewsArchiveTest, AnArticleMovesConditionOnceAndNeverToZero) {
    // Two runs under one key take 2 off once, so 50 becomes 48. A condition of 1 is held at 1, and
    // a 0 is not lifted to it.
    for (const auto& [before, after] : {std::pair{50, 48}, {1, 1}, {0, 0}}) {
        PlayerData player{.condition = before};
        for (int run = 0; run < 2; ++run)
            ApplyJournalismEffectOnce(std::to_string(before), player, -2);
        EXPECT_EQ(player.condition, after);
    }
}

TEST_F(NewsArchiveTest, ARoundMinuteMovesOnlyWhenThatHidesNothing) {
    SetCurrentTime(9, 0);
    // 810 % 55 is 40, so the article is sent at 6:43.
    EXPECT_EQ(NaturalNewsTime(Today(), "a", 2), Today().At(6, 3 + 810 % 55));
    EXPECT_EQ(NaturalizeNewsMinute(Today().At(8, 37), "a"), Today().At(8, 37));
    // 22:00 is still ahead at 9:00, so moving it to a later minute hides nothing that was visible.
    EXPECT_GT(NaturalizeNewsMinute(Today().At(22), "a"), Today().At(22));
    // Saved careers hold minutes drawn from this seed, so its layout may not change.
    const std::string seed = "a" + Today().At(22).Format("yyyyMMddHH");
    EXPECT_EQ(NaturalizeNewsMinute(Today().At(22), "a"),
              Today().At(22, 3 + HashIndex(StableHash(seed), 55)));
    // At 9:00 sharp this article is just visible, and any later minute would hide it. An hour
    // later there is room to move it.
    EXPECT_EQ(NaturalizeNewsMinute(Today().At(9), "a"), Today().At(9));
    SetCurrentTime(10, 0);
    EXPECT_GT(NaturalizeNewsMinute(Today().At(9), "a"), Today().At(9));
    // There is no month 13, so the date falls back to today at the given time.
    EXPECT_EQ(ParseNewsDate("20261301", 8, 30), Today().At(8, 30));
}

// The prefix of the id picks the desk, in capitals too. The club's own reports are signed by the
// staff member whose role fits, and a training report is left without outlet or reporter.
TEST_F(NewsArchiveTest, BylinesFollowTheIdAndTheSubject) {
    Hire(kUserClub, "수석코치", 90)->name = "수석";
    Hire(kUserClub, "데이터 분석가(전략)", 60)->name = "분석";
    const RefList<NewsItem> items = {Item("DRAFT-1", "", 7), Item("market-1", "", 7),
                                     Item("training-1", "", 7), Item("analysis-1", "", 7),
                                     Item("operation-check-1", "", 7)};
    for (const NewsRef& item : items) NormalizeNewsItem(*item);
    EXPECT_THAT(Map(items, &NewsItem::outlet),
                ElementsAre("루키리포트", "나인스타뉴스", "", "구단1 전력분석팀", "구단1 코치진"));
    EXPECT_THAT(Map(items, &NewsItem::reporter),
                ElementsAre(testing::EndsWith(" 기자"), testing::EndsWith(" 기자"), "",
                            "분석 / 데이터 분석가(전략)", "수석 / 수석코치"));
}

}  // namespace
}  // namespace FreshLobbyRuntime
