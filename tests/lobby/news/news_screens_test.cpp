/*
 * Covers the news side of the home page: the card that turns through headlines, the list beside
 * it, the article pop-up and the offers answered from either. Tests put news or offers into the
 * shared archive and inbox, click Home to build the page from them, then let time run and press.
 * Timing matters throughout: the card turns by itself, and a press counts once a slide or article
 * has been up long enough to be read. Offers are held by reference, so a test reads the outcome
 * from the same object it put in the inbox.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>

#include "career/draft/draft_day.h"
#include "career/draft/draft_state.h"
#include "core/lists.h"
#include "lobby/news/article_popup.h"
#include "lobby/news/news_view.h"
#include "lobby/news/responses.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/pages.h"
#include "office/day/todays_games.h"
#include "office/news/article_text.h"
#include "office/news/news_archive.h"
#include "office/news/news_response.h"
#include "office/offers/offer_inbox.h"
#include "office/offers/offer_news.h"
#include "season/clock.h"
#include "season/competition/team_records.h"
#include "season/competition/titles.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"
#include "tests/career/support/career_autoplay.h"
#include "tests/lobby/support/lobby_fixture.h"
#include "tests/season/support/season_fixture.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;
using testing::HasSubstr;
using testing::StartsWith;

class NewsScreensTest : public LobbyTest {
protected:
    // Runs before the body of each test, so a lobby is open from the start. Tests that need
    // another league or club open it again.
    NewsScreensTest() { OpenLobby(); }

    std::string SlideTitle() const { return screen.Find("NewsHero").Child("Headline").PlainText(); }
    std::string ArticleTitle() const {
        return screen.Find("ArticleHero").Child("Headline").PlainText();
    }

    ui::Node Row(std::string_view title) const {
        return FirstWhere(ContentRoot().FindAll("NewsListItem"),
                          [&](ui::Node row) { return row.Child("Title").PlainText() == title; });
    }

    // Returns how far the view has moved once the wheel's motion has had a second to run; zero
    // means there was nothing to scroll.
    float ScrollDown(const char* view) {
        screen.Wheel(view, -50);
        screen.RunSeconds(1);
        return ui::ScrollView(screen.Find(view)).Offset().y;
    }

    // Item i is i days old, so number 1 is the newest.
    static void PublishShortNews(int count) {
        for (int i = 1; i <= count; ++i) {
            PublishNews({.id = fmt::format("short-{}", i),
                         .title = fmt::format("짧은 소식 {}", i),
                         .sentAt = Store::CurrentDate().AddDays(-i)});
        }
    }

    // Puts a trade from club 2 to club 1 into the inbox, still waiting for an answer. The player
    // is an index into GetPlayers(), not an id. No article is added here, unlike for a counter
    // offer, so a test clicks Home before it looks for one.
    static OfferRef ReceiveTradeProposal(std::string id = "incoming", int player = 0) {
        OfferRef offer = MakeRef<PendingOfferData>();
        offer->id = std::move(id);
        offer->kind = offer_kind::kIncomingTrade;
        offer->status = offer_status::kAwaitingFinalApproval;
        offer->targetPlayerId = GetPlayers().at(player)->id;
        offer->fromTeamId = 2;
        offer->toTeamId = 1;
        offer->sentDateKey = Store::TodayKey();
        PendingOfferInbox().AddLast(offer);
        return offer;
    }

    /// A player's counter offer to a contract, with its article.
    static OfferRef ReceiveCounterOffer(std::string id, int playerId) {
        OfferRef offer = MakeRef(PendingOfferData{.id = std::move(id),
                                                  .kind = offer_kind::kRenewalTalks,
                                                  .targetPlayerId = playerId,
                                                  .fromTeamId = 1,
                                                  .toTeamId = 1,
                                                  .sentDateKey = Store::TodayKey(),
                                                  .status = offer_status::kCountered,
                                                  .counterSalaryMillion = 300,
                                                  .counterContractYears = 2});
        PendingOfferInbox().AddLast(offer);
        AddOfferNews(*offer, OfferStage::Result);
        return offer;
    }
};

TEST_F(NewsScreensTest, AnArticleOpensScrollsAndCloses) {
    const PlayerRef injured = GetPlayers().front();
    Injure(*injured, 12);
    PublishShortNews(2);
    std::string body = "기자: 홍길동";
    // Thirty paragraphs make the body longer than its viewport, so that it has something to
    // scroll. The reporter's line ahead of them must not appear as the first paragraph.
    for (int i = 1; i <= 30; ++i) body += fmt::format("\n\n{}번째 문단입니다.", i);
    PublishNews({.id = "long", .title = "긴 기사", .body = body, .playerId = injured->id});
    screen.Click("Home");
    ASSERT_TRUE(Row("긴 기사").Child("UnreadDot"));

    screen.Click(Row("긴 기사"));
    EXPECT_EQ(ArticleTitle(), "긴 기사");
    EXPECT_EQ(screen.Find("NewsBodyFlowCard").Text(), "1번째 문단입니다.");
    EXPECT_GT(ScrollDown("ArticleBodyViewport"), 0.0f);
    EXPECT_THAT(screen.Texts("NewsInjuryInfoBox"),
                testing::IsSupersetOf<std::string>({injured->name, "12일", "2026.04.01"}));
    ExpectLooksRight("news_injury");

    // The title is read before the click, because the pop-up then shows the related article in
    // place of this one. A single pop-up remains, and both articles lose their unread dot.
    const std::string related = screen.Texts("Related0").at(0);
    screen.Click("Related0");
    EXPECT_EQ(ArticleTitle(), related);
    EXPECT_EQ(Count(LobbyCanvas().FindAll("NewsArticleModal")), 1);
    ExpectLooksRight("news_article");
    screen.Click("X");
    EXPECT_FALSE(screen.Find("NewsArticleModal"));
    EXPECT_FALSE(Row("긴 기사").Child("UnreadDot"));
    EXPECT_FALSE(Row(related).Child("UnreadDot"));
}

TEST_F(NewsScreensTest, AnArticlesStandingsShareRanksAsTheTableDoes) {
    // Clubs 2 and 3 stand level at .625, a draw left out, and share second place.
    for (const TeamSeasonRecord& club : {TeamSeasonRecord{.teamId = 1, .wins = 6, .losses = 2},
                                         {.teamId = 2, .wins = 5, .losses = 3},
                                         {.teamId = 3, .wins = 5, .draws = 2, .losses = 3}}) {
        *Store::GetTeamRecord(club.teamId) = club;
    }
    PublishShortNews(1);
    screen.Click("Home");
    screen.Click(Row("짧은 소식 1"));
    const ui::Node standings = screen.Find("ArticleStandings");
    std::vector<std::string> rows;
    for (int row = 0; row < 4; ++row)
        rows.push_back(standings.Child(fmt::format("Standing{}", row)).Child("Club").PlainText());
    // The winning rates are 6/8 = .750, then 5/8 = .625 twice. The shared second place uses up the
    // third, so the next club is numbered 4; which club that is does not matter, hence the bare
    // prefix.
    EXPECT_THAT(rows,
                testing::ElementsAre(fmt::format("1  {}", GetTeamName(1)),
                                     fmt::format("2  {}", GetTeamName(2)),
                                     fmt::format("2  {}", GetTeamName(3)), StartsWith("4  ")));
}

TEST_F(NewsScreensTest, TheCardTurnsByItselfAndBySwipeWithoutOpeningAnArticle) {
    PublishShortNews(9);
    screen.Click("Home");
    const RefList<NewsItem> slides = NewsView().activeNewsCarouselItems;
    // With this many slides the card turns within 2.3 seconds, where the tests with few slides
    // allow up to 7. The wait below therefore needs the long list.
    ASSERT_GT(Count(slides), 8);
    screen.RunSeconds(2.3f, 0.1f);
    EXPECT_EQ(SlideTitle(), slides[1]->title);

    // Two swipes to the right go from slide 1 to slide 0 and then round to the last; a swipe to
    // the left comes back round to slide 0.
    screen.DragBy("NewsHero", {200, 20});
    screen.DragBy("NewsHero", {200, 20});
    EXPECT_EQ(SlideTitle(), slides.back()->title);
    screen.DragBy("NewsHero", {-200, 0});
    EXPECT_EQ(SlideTitle(), slides[0]->title);
    EXPECT_FALSE(screen.Find("NewsArticleModal"));

    // A slide newly swiped into view has to stay up for the reading time before a click on it
    // opens its article.
    screen.RunSeconds(kReadingSeconds);
    screen.Click("NewsHero");
    EXPECT_EQ(ArticleTitle(), slides[0]->title);
    EXPECT_FALSE(Row(slides[0]->title).Child("UnreadDot"));
}

TEST_F(NewsScreensTest, ASlowPressOpensTheSlideThatWasPressed) {
    PublishShortNews(2);
    screen.Click("Home");
    // Noted before the long press, as the test is about the slide that was under the pointer when
    // the button went down. 6.1 seconds would otherwise be time enough for the card to turn.
    const std::string pressed = SlideTitle();
    screen.RunSeconds(kReadingSeconds);
    screen.PressAt(screen.Find("NewsHero").ScreenRect().Center());
    screen.RunSeconds(6.1f, 0.1f);
    screen.Release();
    ASSERT_TRUE(screen.Find("NewsArticleModal"));
    EXPECT_EQ(ArticleTitle(), pressed);
}

TEST_F(NewsScreensTest, TheCardHoldsItsSlideWhileTheMouseIsOverIt) {
    PublishShortNews(3);
    screen.Click("Home");
    const std::string shown = SlideTitle();
    screen.Hover("NewsHero");
    screen.RunSeconds(7.0f, 0.1f);
    EXPECT_EQ(SlideTitle(), shown);
    // Once the pointer has left the card the same seven seconds are enough to turn it, which shows
    // that the hover held it before.
    screen.Hover("Home");
    screen.RunSeconds(7.0f, 0.1f);
    EXPECT_NE(SlideTitle(), shown);
}

TEST_F(NewsScreensTest, APressAsTheCardTurnsAnswersNothingAndHoldsTheCardTillItsRelease) {
    // The two offers name different players. The test notices the turn by a change of headline, so
    // the two headlines must not be alike.
    const OfferRef offers[] = {ReceiveTradeProposal("first", 0), ReceiveTradeProposal("second", 1)};
    const auto waiting = [&] {
        return Count(Filter(offers, [](const OfferRef& offer) {
            return offer->status == offer_status::kAwaitingFinalApproval;
        }));
    };
    screen.Click("Home");
    const std::string before = SlideTitle();
    screen.RunUntil([&] { return SlideTitle() != before; }, 7.0f);
    const std::string turned = SlideTitle();
    const std::string turnedOffer =
        NewsView().activeNewsCarouselItems[NewsView().newsCarouselIndex]->offerId;

    // The next trade puts its answer where the last one's was; the press lands a frame after it.
    screen.PressAt(screen.Find("NewsTradeApprove").ScreenRect().Center());
    // Eight seconds is longer than a slide normally stays up, so the held button is what keeps the
    // card still. The release must leave both offers waiting.
    screen.RunSeconds(8.0f, 0.1f);
    EXPECT_EQ(SlideTitle(), turned);
    screen.Release();
    EXPECT_EQ(waiting(), 2);

    // The pointer rests on the card to hold this slide while its reading time passes. The click
    // then answers one offer, and the loop checks that it is the one on show.
    screen.Hover("NewsHero");
    screen.RunSeconds(kReadingSeconds);
    screen.Click("NewsTradeApprove");
    ASSERT_EQ(waiting(), 1);
    for (const OfferRef& offer : offers) {
        EXPECT_EQ(offer->status != offer_status::kAwaitingFinalApproval, offer->id == turnedOffer);
    }
}

// The pointer comes onto the card just after it has turned back to a waiting trade, with a press
// meant for the article that was there; the trade takes an answer only once it could be read.
TEST_F(NewsScreensTest, ASlideThatHasJustTurnedUpTakesNoAnswerBeforeItCouldBeRead) {
    const OfferRef offer = ReceiveTradeProposal();
    PublishShortNews(2);
    screen.Click("Home");
    const std::string trade = SlideTitle();
    ASSERT_TRUE(Row(trade).Child("ResponseRequiredBadge"));
    // Waits for the card to leave the trade and then to come round to it again, so the time below
    // is counted from the trade's return and not from the first showing.
    screen.RunUntil([&] { return SlideTitle() != trade; }, 7.0f);
    screen.RunUntil([&] { return SlideTitle() == trade; }, 14.0f);

    screen.RunSeconds(0.7f);
    screen.Click("NewsTradeApprove");
    EXPECT_EQ(offer->status, offer_status::kAwaitingFinalApproval);
    EXPECT_EQ(DialogMessage(), "");
    ExpectLooksRight("news_trade_turned_up");

    // With the 0.7 seconds already gone this makes up exactly the time required. The early click
    // has left the pointer on the card, which keeps the trade in place meanwhile.
    screen.RunSeconds(kAnswerReadingSeconds - 0.7f);
    EXPECT_EQ(SlideTitle(), trade);
    screen.Click("NewsTradeApprove");
    EXPECT_NE(offer->status, offer_status::kAwaitingFinalApproval);
}

TEST_F(NewsScreensTest, TheOpponentReportLooksAheadAndKeepsItsPlaceAsSlidesChange) {
    const std::string firstOpponent = GetTeamName(NextUnplayedGame(1)->opponentId);
    // 30 March has no game and the next one is a day later, hence "1일 후". The ASSERT makes sure
    // that the opponent has changed since the opening game; otherwise a report that never looked
    // ahead would pass.
    PlayUntil(DateTime(2026, 3, 30));
    const std::string next = GetTeamName(NextUnplayedGame(1)->opponentId);
    ASSERT_NE(next, firstOpponent);
    screen.Click("Home");
    // The mark beside the opponent is his own side.
    const std::string side = NextUnplayedGame(1)->home ? " (원정)" : " (홈)";
    EXPECT_THAT(screen.Find("OpponentAnalysisPanel").Child("OpponentName").Text(),
                testing::AllOf(StartsWith(next + side), testing::EndsWith("1일 후")));
    ExpectLooksRight("news_preview");

    screen.Click("상대 분석 보고서 열기");
    EXPECT_THAT(screen.Texts("OpponentAnalysisHeader").at(0), HasSubstr(next));
    ExpectLooksRight("news_report");
    const float offset = ScrollDown("OpponentAnalysisPanel");
    // The offset must be above zero first, or an unscrolled report would pass the comparison after
    // the slide has changed.
    ASSERT_GT(offset, 0.0f);
    const int slide = NewsView().newsCarouselIndex;
    screen.RunUntil([&] { return NewsView().newsCarouselIndex != slide; }, 7, 0.1f);
    EXPECT_EQ(ui::ScrollView(screen.Find("OpponentAnalysisPanel")).Offset().y, offset);
    ExpectLooksRight("news_starters");
}

TEST_F(NewsScreensTest, TheTopSeedSeesNoNextOpponentWhileItWaitsForOne) {
    for (const char* league : {"KBO", "LIDOM"}) {
        OpenLobby(league);
        FinishRegularSeason();
        SkipDays(4);
        // The first run finds out who finishes on top; the second starts the league again with
        // that club. This needs the season to turn out the same both times. Four days after its
        // end the top seed still has no opponent, so the panel must be missing.
        const std::vector<int> seeds = Store::RegularSeasonSeedTeamIds(2026);
        OpenLobby(league, seeds.at(0));
        FinishRegularSeason();
        SkipDays(4);
        screen.Click("Home");
        EXPECT_FALSE(screen.Find("OpponentAnalysisPanel")) << league;
        ExpectLooksRight(fmt::format("news_top_seed_waits_{}", league));
    }
}

TEST_F(NewsScreensTest, AWaitingTradeComesFirstAndIsAnsweredFromCardOrArticle) {
    for (const bool fromArticle : {false, true}) {
        OpenLobby();
        const OfferRef offer = ReceiveTradeProposal();
        screen.Click("Home");
        EXPECT_LE(Count(NewsView().activeNewsCarouselItems), 3);
        EXPECT_TRUE(Row(SlideTitle()).Child("ResponseRequiredBadge"));
        screen.RunSeconds(kReadingSeconds);
        if (fromArticle) screen.Click("NewsHero");
        ExpectLooksRight(fromArticle ? "news_trade_article" : "news_trade_card");
        // The article has a reading time of its own, counted anew after it opens, and the card
        // needs its longer-named answering time. Without the wait the click below would not count
        // as an answer.
        screen.RunSeconds(fromArticle ? kReadingSeconds : kAnswerReadingSeconds);

        screen.Click(fromArticle ? "ArticleTradeDecline" : "NewsTradeDecline");
        EXPECT_NE(offer->status, offer_status::kAwaitingFinalApproval);
        EXPECT_NE(DialogMessage(), "");
        EXPECT_FALSE(screen.Find("NewsArticleModal"));
        EXPECT_FALSE(screen.Find("ResponseRequiredBadge"));
    }
}

TEST_F(NewsScreensTest, ACounterOfferAsksOnceAndNotAtAllForAPlayerWhoHasGone) {
    // No player has this id. Building the home page is what lets the offer lapse, so its status is
    // checked after the click, and just one row may still ask for a response.
    const OfferRef gone = ReceiveCounterOffer("gone", 999'999);
    const OfferRef ours = ReceiveCounterOffer("ours", GetPlayers().at(0)->id);
    screen.Click("Home");
    EXPECT_EQ(gone->status, offer_status::kLapsed);
    EXPECT_EQ(Count(Filter(ContentRoot().FindAll("NewsListItem"),
                           [](ui::Node row) { return row.Child("ResponseRequiredBadge"); })),
              1);
    screen.RunSeconds(kReadingSeconds);
    screen.Click("NewsHero");
    screen.RunSeconds(kReadingSeconds);
    screen.Click("ArticleCounterDecline");
    EXPECT_EQ(DialogMessage(), "역제안을 포기했습니다.");
    EXPECT_EQ(ours->status, offer_status::kWithdrawnByClub);
    EXPECT_FALSE(screen.Find("ResponseRequiredBadge"));
    // With the last offer answered, the button is back to its plain label for moving the schedule
    // on.
    EXPECT_EQ(screen.Find("AdvanceSchedule").Child("Label").PlainText(), "일정 진행");
}

TEST_F(NewsScreensTest, ADelegatedDraftEndsInASummaryThatListsThePicks) {
    FinishRegularSeason();
    // The draft opens after the regular season, and everything below depends on it, so the test
    // stops here if it does not.
    ASSERT_TRUE(Store::OpenDraftDayIfDue());
    Store::EnsureDraftDecisionNewsVisible();
    screen.Click("Home");
    // An item for last year's draft, dated twelve months back, must not ask for an answer even
    // though this year's draft is waiting.
    EXPECT_FALSE(IsNewsResponseRequired({.id = "draft-2025-1-1-1",
                                         .category = "드래프트",
                                         .sentAt = Store::CurrentDate().AddMonths(-12)}));
    ExpectLooksRight("news_draft_card");
    screen.RunSeconds(kAnswerReadingSeconds);
    screen.Click("코치에게 맡기기");
    EXPECT_TRUE(Store::IsDraftCompleted(2026));
    EXPECT_FALSE(screen.Find("NewsDraftDelegate"));

    const NewsRef summary = FirstWhere(News().marketNewsInbox.Records(), [](const NewsRef& item) {
        return IsDraftResultNewsItem(*item);
    });
    ASSERT_TRUE(summary);
    SkipDays(1);
    screen.Click("Home");
    screen.Click(Row(summary->title));
    EXPECT_EQ(Count(LobbyCanvas().FindAll("NewsDraftPickRow")), 7);
    ExpectLooksRight("news_draft_summary");
    screen.Click("NewsDraftPickRow");
    // The rows follow the order of the picks in the summary, so the first row leads to the page of
    // pick 0. Going to that page also has to close the article.
    EXPECT_EQ(CurrentPageId(), page_id::PlayerDetail(DraftPicksOfSummary(*summary)[0]->playerId));
    EXPECT_FALSE(screen.Find("NewsArticleModal"));
}

TEST_F(NewsScreensTest, TheManagersTypedNameIsDrawnLiterallyInHeadlines) {
    // The title holds something that looks like a size tag. It must come out as typed on the card,
    // in the article and in the list of related news, where the other article leads back to it.
    const std::string title = "서울 울브스, <size=9>김 감독 유임";
    PublishShortNews(1);
    PublishNews({.id = "review", .title = title});
    screen.Click("Home");
    EXPECT_EQ(SlideTitle(), title);
    screen.Click(Row(title));
    EXPECT_EQ(ArticleTitle(), title);
    screen.Click("Related0");
    EXPECT_EQ(screen.Find("Related0").Child("Title").PlainText(), title);
}

TEST_F(NewsScreensTest, ATitleBringsItsTrophy) {
    PublishNews({.id = "title",
                 .title = "서울 울브스, 창단 첫 통합 우승으로 시즌을 마무리하다",
                 .newsKind = "integrated-title"});
    screen.Click("Home");
    // The trophy belongs to one slide among others, so the card is left to turn until that slide
    // comes up, for at most thirty seconds.
    screen.RunUntil([&] { return static_cast<bool>(screen.Find("ChampionshipArt")); }, 30, 0.1f);
    ExpectLooksRight("news_trophy");
}

TEST_F(NewsScreensTest, EveryKindOfArticleOfAnOpeningWeekFitsItsPopUp) {
    // Plays from 27 March to 2 April and opens the home page on each of the seven days, not just
    // on the last one.
    for (DateTime day(2026, 3, 27); day < DateTime(2026, 4, 3); day = day.AddDays(1)) {
        PlayUntil(day);
        screen.Click("Home");
    }
    std::vector<std::string> kinds;
    // The loop goes over a RefList of its own, so it does not depend on the view's list staying as
    // it is while articles open. AddUnique turns down a kind already seen, so one article per kind
    // is drawn.
    for (const NewsRef& item : RefList<NewsItem>(NewsView().activeNewsCarouselItems)) {
        if (!AddUnique(kinds, item->newsKind)) continue;
        OpenNewsArticleModal(item);
        ExpectLooksRight("news_kind_" + item->newsKind);
    }
    // Guards against a week with hardly any news, in which the loop above would have checked next
    // to nothing.
    EXPECT_GE(Count(kinds), 3);
}

}  // namespace
}  // namespace FreshLobbyRuntime
