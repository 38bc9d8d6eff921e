/*
 * Runs the producers that turn results, records, contracts, training reports and rosters into
 * news, and checks which articles come out, when and with what words. A test first sets up season
 * state and the date, then calls a producer and looks the article up in the archive by its id.
 * Those ids carry the date, club or player, which is how a producer that runs again avoids writing
 * the same article twice. Several tests therefore call a producer repeatedly, or remove an article
 * in between, to see that nothing doubles and that what was lost returns.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "career/market/free_agency.h"
#include "career/training/training_reports.h"
#include "core/lists.h"
#include "office/news/article_text.h"
#include "office/news/home_news.h"
#include "office/news/news_archive.h"
#include "office/news/producers/contract_notices.h"
#include "office/news/producers/game_results.h"
#include "office/news/producers/league_journalism.h"
#include "office/news/producers/market_briefings.h"
#include "office/news/producers/playing_time.h"
#include "office/news/producers/report_feeds.h"
#include "office/offers/offer_inbox.h"
#include "office/offers/staff/coach_offers.h"
#include "season/clock.h"
#include "season/competition/player_records.h"
#include "season/competition/team_records.h"
#include "season/lookups/player_lookups.h"
#include "season/season_state.h"
#include "season/staff/coach_duties.h"
#include "season/staff/training_state.h"
#include "tests/office/support/bare_desk.h"
#include "tests/season/support/season_fixture.h"

namespace FreshLobbyRuntime {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Producers = BareDeskTest;

// Keeps the order of the archive; an empty prefix returns every id.
std::vector<std::string> ArchivedIds(std::string_view prefix) {
    return Filter(Map(News().marketNewsInbox, &NewsItem::id),
                  [=](const std::string& id) { return id.starts_with(prefix); });
}

TEST_F(Producers, AHeadlineFollowsTheShapeOfTheScore) {
    // Home score, away score, headline. A shutout wins over a wide margin, as 9-0 shows. A margin
    // of 8 is a rout, but 8-1 with its 7 gets the plain headline, and a draw names the visitors
    // first.
    const std::tuple<int, int, const char*> games[] = {{9, 0, "구단1, 구단2 타선 봉쇄... 9-0 승리"},
                                                       {2, 10, "구단2, 8점 차 대승"},
                                                       {10, 8, "구단1, 난타전 끝에 10-8 승리"},
                                                       {9, 8, "구단1, 한 점 차 승부 지켰다"},
                                                       {8, 1, "구단1, 8-1 승리"},
                                                       {3, 3, "구단2-구단1, 승부 가리지 못했다"}};
    for (const auto& [home, away, title] : games) {
        EXPECT_EQ(BuildGameResultNewsTitle(
                      {.homeTeamId = 1, .awayTeamId = 2, .homeScore = home, .awayScore = away}),
                  title);
    }
}

TEST_F(Producers, AHeadlineCreditsTheWinnerOnlyWithAPlayerOfHisOwn) {
    const PlayerRef ours = Sign(1, "SS");
    const PlayerRef theirs = Sign(2, "C");
    const PlayerRef movedSince = Sign(1, "CF");
    // A lineTeamId of 0 leaves the result without batting lines. The score stays 8-1, so the
    // headline differs only in whether the player is credited.
    const auto title = [](const PlayerRef& mvp, int lineTeamId) {
        GameResultRecord result{.homeTeamId = 1, .awayTeamId = 2, .homeScore = 8, .awayScore = 1};
        result.mvpPlayerId = mvp->id;
        if (lineTeamId > 0)
            result.battingLines.push_back({.playerId = mvp->id, .teamId = lineTeamId});
        return BuildGameResultNewsTitle(result);
    };
    EXPECT_EQ(title(ours, 1), ours->name + " 앞세운 구단1, 8-1 승리");
    EXPECT_EQ(title(theirs, 2), "구단1, 8-1 승리");
    // The batting line tells the club he played for in that game, and it outweighs the club he
    // belongs to now.
    EXPECT_EQ(title(movedSince, 2), "구단1, 8-1 승리") << "the club he played for that day";
    // Without a line his present club has to serve, so ours is credited and theirs below is not.
    EXPECT_EQ(title(ours, 0), ours->name + " 앞세운 구단1, 8-1 승리")
        << "a game kept without lines";
    EXPECT_EQ(title(theirs, 0), "구단1, 8-1 승리");
}

TEST_F(Producers, AnAskedForTrainingReportAndOneOfAChangeOrFatigueAlwaysReachTheNews) {
    namespace Store = SeasonSimulationStore;
    const PlayerRef player = Sign(kUserClub, "SS");
    // A reference to the stored record, so the changes made between the calls below are what the
    // next report is written from.
    PlayerTrainingRecord& record = *Store::GetTrainingRecord(player->id);
    const auto file = [&](TrainingReportKind kind, int count = 1) {
        std::vector<std::string> ids;
        for (int report = 0; report < count; ++report) {
            Store::AddTrainingReportComplete(*player, record,
                                             CoachAIService::TrainingStaffOf(kUserClub), kind);
            // A new report goes to the back of the list, which is where its id is picked up.
            ids.push_back(Store::State().trainingReports.back()->id);
        }
        return ids;
    };
    const std::vector<std::string> requested = file(TrainingReportKind::Requested, 30);
    const std::vector<std::string> growth = file(TrainingReportKind::Improvement);
    record.lastDeclinedStat = "contact";
    // A declined stat makes a routine check newsworthy when the change is dated today. The date is
    // cleared again before the next report, so that fatigue alone has to carry that one.
    record.lastChangeDateKey = Store::TodayKey();
    const std::vector<std::string> decline = file(TrainingReportKind::Check);
    record.lastChangeDateKey.clear();
    record.fatigue = 75.0f;
    const std::vector<std::string> fatigue = file(TrainingReportKind::Check);
    // Back to a rested player without a recent change, so the sixty checks that follow have
    // nothing to report.
    record.fatigue = 20.0f;
    const std::vector<std::string> routine = file(TrainingReportKind::Check, 60);

    // The feed runs once, after everything is filed, and has to choose among all the reports
    // together.
    QueueReportFeedNews();
    const std::vector<std::string> shown = ArchivedIds("training-");
    for (const auto* always : {&requested, &growth, &decline, &fatigue})
        EXPECT_THAT(shown, testing::IsSupersetOf(*always));
    const auto routineShown =
        std::ranges::count_if(routine, [&](const std::string& id) { return Contains(shown, id); });
    // Routine checks are thinned out, not dropped: some of the sixty get through, but fewer than
    // half.
    EXPECT_GT(routineShown, 0);
    EXPECT_LT(routineShown, 30);
}

TEST_F(Producers, AnAskedForTrainingReportIsInTheNewsAtOnceAndAtTenOnceTenHasPassed) {
    namespace Store = SeasonSimulationStore;
    const PlayerRef player = Sign(kUserClub, "SS");
    // The lobby waits at 8 on a day without a game, at 9 before one and at 10 in the evening after
    // it.
    for (const int hour : {8, 9, 22}) {
        // The clock is set before the request, because the report has to be visible at that very
        // hour.
        Store::SetCurrentTime(hour, 0);
        Store::RequestTrainingReport(player->id);
        const std::string id = Store::State().trainingReports.back()->id;
        const RefList<NewsItem> shown = BuildHomeNewsItems().All();
        const auto article = std::ranges::find(shown, id, &NewsItem::id);
        ASSERT_TRUE(article != shown.end()) << "asked for at " << hour;
        const DateTime sentAt = (*article)->sentAt;
        EXPECT_EQ(sentAt.Date(), Store::Today());
        // Asked for at 8 or 9 it is sent in that hour, so it is not hidden as future news. Asked
        // for at 22 it is dated back to 10.
        EXPECT_EQ(sentAt.Hour(), std::min(hour, 10)) << "asked for at " << hour;
    }
}

TEST_F(Producers, ThePapersNoteRoutsStreaksAndMarksOnce) {
    const DateTime first(2026, 8, 1);
    // Club 2 beats club 3 eight days running, 3-0 each time but for a 4-0 on 2 August.
    for (int game = 0; game < 8; ++game) AddResult(first.AddDays(game), 2, 3, game == 1 ? 4 : 3, 0);
    AddResult(first, 1, 4, 12, 0);
    const PlayerRef slugger = Sign(2, "1B");
    SeasonSimulationStore::GetPlayerRecord(slugger->id)->homeRuns = 41;
    SeasonSimulationStore::SetCurrentDate(first.AddDays(8));

    QueueLeagueJournalismNews();
    QueueLeagueJournalismNews();
    // The 3-0 games and club 1's own 12-0 get no article. Streaks are noted at five and seven
    // games, on 5 and 7 August, and the eighth game adds nothing. 41 home runs are past the mark
    // of 40. The second run adds no copies.
    EXPECT_THAT(ArchivedIds(""),
                UnorderedElementsAre(
                    "journal-league-game-20260802-2-3", "journal-streak-20260805-2-win-5",
                    "journal-streak-20260807-2-win-7", "journal-streak-20260805-3-loss-5",
                    "journal-streak-20260807-3-loss-7",
                    fmt::format("journal-player-milestone-2026-{}-home-runs-40", slugger->id)));
    // The streak article counts as of its own day: five wins, though eight had been played when it
    // was written.
    EXPECT_THAT(News().marketNewsInbox.Find("journal-streak-20260805-2-win-5")->body,
                testing::HasSubstr("5승 0무 0패"));

    const std::string mark =
        fmt::format("journal-player-milestone-2026-{}-home-runs-40", slugger->id);
    // The papers remember what they have noted, yet a mark whose article is gone from the archive
    // must be written again.
    News().marketNewsInbox.RemoveIf([&](const NewsItem& item) { return item.id == mark; });
    QueueLeagueJournalismNews();
    EXPECT_TRUE(IsArchived(mark));
}

TEST_F(Producers, AMarkIsNotedForALineThatBeganAfterThePapersLastLooked) {
    const DateTime day(2026, 8, 1);
    SeasonSimulationStore::SetCurrentDate(day);
    const PlayerRef slugger = Sign(2, "1B");
    const PlayerRef ace = Sign(3, "SP");
    // One short of the mark. The ace's record is not touched yet, so that his line is new to the
    // second reading.
    SeasonSimulationStore::GetPlayerRecord(slugger->id)->homeRuns = 19;
    QueueLeagueJournalismNews();
    EXPECT_THAT(ArchivedIds("journal-player-milestone-"), testing::IsEmpty());

    SeasonSimulationStore::GetPlayerRecord(slugger->id)->homeRuns = 20;
    // He goes from having no line to ten wins between two readings, and the mark is still noted.
    SeasonSimulationStore::GetPlayerRecord(ace->id)->wins = 10;
    SeasonSimulationStore::SetCurrentDate(day.AddDays(1));
    QueueLeagueJournalismNews();
    EXPECT_THAT(ArchivedIds("journal-player-milestone-"),
                UnorderedElementsAre(
                    fmt::format("journal-player-milestone-2026-{}-home-runs-20", slugger->id),
                    fmt::format("journal-player-milestone-2026-{}-wins-10", ace->id)));
}

TEST_F(Producers, ThePapersReadTheSeasonADayAtATimeAsIfWhole) {
    // Read day by day, a late result dated before the others and a lost article still come out as
    // a reading of the whole season would have them.
    const DateTime first(2026, 8, 1);
    for (int game = 0; game < 6; ++game) {
        AddResult(first.AddDays(game), 2, 3, 3, 0);
        // The papers read on the morning after each game, so every pass has one new day to take
        // in.
        SeasonSimulationStore::SetCurrentDate(first.AddDays(game + 1));
        QueueLeagueJournalismNews();
    }
    EXPECT_THAT(ArchivedIds("journal-streak-"),
                UnorderedElementsAre("journal-streak-20260805-2-win-5",
                                     "journal-streak-20260805-3-loss-5"));

    // This defeat for club 2 arrives last but is dated 30 July, before the streak. Taken in order
    // of arrival it would end the run at six; taken by date the game of 7 August makes it seven.
    AddResult(first.AddDays(-2), 3, 2, 5, 0);
    AddResult(first.AddDays(6), 2, 3, 3, 0);
    // The lost article belongs to a day read long ago, so the papers have to go back for it.
    News().marketNewsInbox.RemoveIf(
        [](const NewsItem& item) { return item.id == "journal-streak-20260805-3-loss-5"; });
    QueueLeagueJournalismNews();
    EXPECT_THAT(ArchivedIds("journal-streak-"),
                UnorderedElementsAre(
                    "journal-streak-20260805-2-win-5", "journal-streak-20260805-3-loss-5",
                    "journal-streak-20260807-2-win-7", "journal-streak-20260807-3-loss-7"));
}

TEST_F(Producers, TheFreeAgentBriefingDatesTheMarketAsItRuns) {
    const DateTime opening = SeasonSimulationStore::FreeAgencyOpeningDay(2026);
    ASSERT_EQ(opening, DateTime(2026, 10, 18));
    AddMarketCheckpointNewsForDate(opening);
    // The market runs over the turn of the year, so dates in early 2027 still belong to the season
    // of 2026.
    AddMarketCheckpointNewsForDate({2027, 1, 31});
    AddMarketCheckpointNewsForDate({2027, 2, 28});
    EXPECT_THAT(Map(News().marketNewsInbox, &NewsItem::title),
                UnorderedElementsAre("스카우터 브리핑: FA 기간 시작일",
                                     "스카우터 브리핑: 트레이드 기간 시작 전날",
                                     "스카우터 브리핑: FA 기간 종료일"));
    // The eve of the trade period has another kind of id and does not open with the free agency
    // dates, so it is passed over.
    for (const NewsRef& item : News().marketNewsInbox) {
        if (item->id.starts_with("market-fa-"))
            EXPECT_THAT(item->body,
                        testing::StartsWith("FA 기간은 10월 18일부터 2월 28일까지다. 오늘은 "));
    }
}

TEST_F(Producers, TheFrontOfficeNamesEndingContractsBeforeTheCloseAndTheLeaversAtIt) {
    namespace Store = SeasonSimulationStore;
    // Signs a player for club 1 whose contract ends with the given year. The level decides which
    // of the two squads he is counted under.
    const auto contracted = [&](std::string_view level, std::string_view position, int until) {
        PlayerRef player = Sign(1, position, 70);
        player->roster_level = level;
        player->contract_years = 1;
        player->contract_until_year = until;
        return player;
    };
    const PlayerRef starter = contracted("first", "SP", 2026);
    const PlayerRef closer = contracted("first", "CP", 2026);
    const PlayerRef farmhand = contracted("second", "C", 2026);
    const PlayerRef signedOn = contracted("first", "SS", 2028);
    const PlayerRef rival = Sign(2, "LF", 70);
    // His contract ends in the same year, but he plays for another club and must stay out of every
    // notice.
    rival->contract_until_year = 2026;

    const DateTime close = Store::FreeAgencyOpeningDay(2026);
    // Moves to nine in the morning of that day, runs the producer and returns the notice of that
    // stage, or null if there is none.
    const auto noticeOn = [](DateTime day, std::string_view stage) {
        Store::SetCurrentDate(day.At(9));
        QueueContractExpiryNews();
        return News().marketNewsInbox.Find(ContractNoticeId(2026, stage));
    };
    const auto names = [](const NewsRef& notice, const PlayerRef& player) {
        return notice->body.find(player->name) != std::string::npos;
    };
    // The early notice opens 28 days before the close, so 29 is a day too soon.
    EXPECT_FALSE(noticeOn(close.AddDays(-29), contract_notice::kEarly));
    const NewsRef early = noticeOn(close.AddDays(-28), contract_notice::kEarly);
    ASSERT_TRUE(early);
    // The starter, the closer and the farmhand, split two and one by squad. The player signed
    // until 2028 is not counted.
    EXPECT_EQ(early->title, "계약 만료 예정 선수 3명 (D-28)");
    EXPECT_THAT(early->body, testing::HasSubstr("1군 2명: "));
    EXPECT_THAT(early->body, testing::HasSubstr("2군 1명: "));
    EXPECT_THAT(early->body, testing::HasSubstr("제안 → 재계약 협상"));
    EXPECT_TRUE(names(early, starter) && names(early, closer) && names(early, farmhand));
    EXPECT_FALSE(names(early, signedOn) || names(early, rival));

    // The closer signs again before the last week.
    closer->contract_until_year = 2028;
    // The new contract year takes him off the list of leavers; this agreed offer is what lets the
    // closing notice name him as signed again.
    PendingOfferInbox().AddFirst(
        MakeRef(PendingOfferData{.id = "renewal",
                                 .kind = offer_kind::kRenewalTalks,
                                 .targetPlayerId = closer->id,
                                 .fromTeamId = 1,
                                 .toTeamId = 1,
                                 .completionDateKey = close.AddDays(-20).Key(),
                                 .status = offer_status::kAgreed}));
    const NewsRef last = noticeOn(close.AddDays(-7), contract_notice::kFinal);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->title, "계약 만료 예정 선수 2명 (D-7)");
    EXPECT_FALSE(names(last, closer));
    // Still within the final stage, so the day before the close brings no third notice.
    noticeOn(close.AddDays(-1), contract_notice::kFinal);
    EXPECT_EQ(ArchivedIds("contracts-").size(), 2u);

    // The closing notice tells what has happened, so the contracts are turned into free agents and
    // the year is marked as processed before it is asked for.
    Store::ConvertExpiredContractsToFreeAgents(2026, close);
    Store::State().processedSeasonLifecycleYears.push_back(2026);
    const NewsRef closed = noticeOn(close, contract_notice::kClosed);
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->title, "계약 만료 선수 2명 FA 시장 등록");
    EXPECT_THAT(closed->body, testing::HasSubstr("올 시즌 재계약한 선수: " + closer->name));
    EXPECT_TRUE(names(closed, starter) && names(closed, farmhand));
    // The player signed until 2028 has no renewal from this season, so unlike the closer he is not
    // mentioned.
    EXPECT_FALSE(names(closed, rival) || names(closed, signedOn));
}

TEST_F(Producers, ADelegatedRenewalIsADraftThatNobodyAnswers) {
    namespace Store = SeasonSimulationStore;
    Fund(5'000);
    const PlayerRef player = Sign(1, "SP", 85);
    player->contract_years = 1;
    player->contract_until_year = 2026;
    player->salary_million_krw = 300;
    CoachDutyService::SetDelegated(duty_key::kRenewalContract, true);
    // 28 days before the close, the first day on which the early notice can appear.
    Store::SetCurrentDate({2026, 9, 20, 9, 0});
    ProcessDelegatedCoachFrontOffice();
    ASSERT_EQ(PendingOfferInbox().size(), 1u);
    const OfferRef draft = PendingOfferInbox().Records().front();
    // The coach prepares the renewal but does not send it: it waits as a draft, and its news says
    // so.
    EXPECT_EQ(draft->status, offer_status::kCoachDraft);
    const NewsRef news = News().marketNewsInbox.Find(draft->id + "-news");
    ASSERT_TRUE(news);
    EXPECT_THAT(news->body, testing::HasSubstr("초안은 선수 측에 보내지 않았습니다."));

    QueueContractExpiryNews();
    const NewsRef notice =
        News().marketNewsInbox.Find(ContractNoticeId(2026, contract_notice::kEarly));
    ASSERT_TRUE(notice);
    // With a draft waiting, the expiry notice also tells the user that he has to make the offer
    // himself.
    EXPECT_THAT(notice->body, testing::HasSubstr("직접 제안해야 재계약이 이루어집니다."));

    Store::SetCurrentDate({2026, 9, 30, 9, 0});
    // Ten days later the daily news has run again, and neither the draft nor the contract has
    // moved. Nothing on the player's side answers an offer he was not sent.
    ArchiveCurrentDateNews();
    EXPECT_EQ(draft->status, offer_status::kCoachDraft);
    EXPECT_EQ(player->contract_until_year, 2026);
    // Clears the delegation made above.
    CoachDutyService::RestoreDelegatedKeys({});
}

TEST_F(Producers, ABenchedRegularComplainsOnceADayFromTheEighteenthGame) {
    const PlayerRef benched = Sign(1, "SS", 80);
    benched->age = 30;
    benched->condition = 90;
    // Wins stand in for games played. At 17 nothing happens; at 18 the complaint costs him 2, from
    // 90 to 88; the second look at 18 falls on the same day and costs nothing more.
    for (const int games : {17, 18, 18}) {
        SeasonSimulationStore::GetTeamRecord(1)->wins = games;
        AddPlayingTimeComplaintNews();
        EXPECT_EQ(benched->condition, games < 18 ? 90 : 88);
    }
    EXPECT_EQ(ArchivedIds("journal-playingtime-").size(), 1u);
}

TEST_F(Producers, TheEveOfAGameIsRewrittenButStaysRead) {
    const PlayerRef player = Sign(1, "SS");
    // The day before the opener, so the check is filed under the date of the game, 27 March.
    SeasonSimulationStore::SetCurrentDate({2026, 3, 26, 12, 0});
    ArchiveCurrentDateNews();
    const NewsRef check = News().marketNewsInbox.Find("operation-check-1-20260327");
    ASSERT_TRUE(check);
    MarkNewsAsRead(*check);
    // Places left among the 28 of the first team. It is counted before the injury, to match the
    // text of the first version.
    const int free = 28 - Count(GetFirstTeamPlayers());
    ASSERT_GT(free, 0);
    EXPECT_THAT(check->title, testing::EndsWith(fmt::format("(빈자리 {})", free)));
    EXPECT_THAT(check->body, testing::HasSubstr(fmt::format("28명 중 {}자리가 비어", free)));

    Injure(*player, 5);
    ArchiveCurrentDateNews();
    // The article is rewritten in place: the reference taken before still leads to it, shows the
    // new text and keeps the read mark.
    EXPECT_EQ(News().marketNewsInbox.Find("operation-check-1-20260327"), check);
    EXPECT_THAT(check->body, testing::HasSubstr("부상자 명단에는 " + player->name));
    EXPECT_FALSE(check->unread);
}

TEST_F(Producers, AnAuthorLineLeavesTheBodyAndPicksGetTheirGrade) {
    // The first line has no name after the word, so it stays a paragraph. The second gives the
    // author and loses its dash. One author is taken, so the last line remains in the body, and
    // the empty line is dropped.
    const ArticleText text = ReadArticle({.body = "작성자\n\n- 작성자 김민수\n본문\n기자: 둘째"});
    EXPECT_EQ(text.author, "작성자: 김민수");
    EXPECT_THAT(text.paragraphs, ElementsAre("작성자", "본문", "기자: 둘째"));
    EXPECT_EQ(DraftPickGradeForNews({.overall = 80, .potentialHint = 90}), 'A');
    // Both numbers count: a potential of 76 does not lift an overall of 46 above D.
    EXPECT_EQ(DraftPickGradeForNews({.overall = 46, .potentialHint = 76}), 'D');
    EXPECT_EQ(DraftPickGradeForNews({.overall = 40, .potentialHint = 50}), 'F');
}

}  // namespace
}  // namespace FreshLobbyRuntime
