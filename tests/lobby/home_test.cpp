/*
 * Drives the lobby's home page as a user would: a test opens a league, plays or sets the clock to
 * a date, clicks by node name or label, and reads texts and positions back from the canvas. The
 * season store is shared state beneath the page, so expected dates and games are asked of it where
 * they are not fixed. A further click on Home builds the page again, which is how a test sees a
 * new date or proves that a choice outlives a rebuild.
 */
#include <gmock/gmock.h>

#include <string>

#include "core/lists.h"
#include "data/localization.h"
#include "lobby/home/home_page.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/pages.h"
#include "lobby/team/team_pages.h"
#include "office/news/news_archive.h"
#include "office/schedule/fixtures.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"
#include "tests/career/support/career_autoplay.h"
#include "tests/lobby/support/lobby_fixture.h"
#include "tests/season/support/season_fixture.h"
#include "ui/text_field.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;
using testing::ElementsAre;
using testing::StartsWith;

class HomeTest : public LobbyTest {
protected:
    // Home is clicked last, so the page is built for the date that play has reached and not for
    // the one the lobby opened on.
    void OpenHome(std::string_view leagueId = "KBO", DateTime date = Store::SaveBaseDate()) {
        OpenLobby(leagueId);
        PlayUntil(date);
        screen.Click("Home");
    }

    // Gives the first text of each node of that name, in the order found. A matched node must hold
    // at least one text, because front() is taken unchecked.
    std::vector<std::string> TextsOfAll(std::string_view name) const {
        return Map(LobbyCanvas().FindAll(name),
                   [&](ui::Node node) { return screen.Texts(node).front(); });
    }
};

// 27 March 2026 is a Friday, so its week runs from Monday 23 to Sunday 29. The rows skip Monday 30
// March, which has no game. The blank in "4.1 " keeps 4.10 to 4.19 from matching.
TEST_F(HomeTest, OpeningDayShowsItsWeekAndTheGamesAfterIt) {
    OpenHome("KBO", DateTime(2026, 3, 27));
    EXPECT_THAT(TextsOfAll("WeekDay"), ElementsAre("23", "24", "25", "26", "27", "28", "29"));
    EXPECT_THAT(screen.Find("Meta").Text(), StartsWith("3.27 (금)"));
    EXPECT_THAT(TextsOfAll("ScheduleRow"), ElementsAre(StartsWith("3.28"), StartsWith("3.29"),
                                                       StartsWith("3.31"), StartsWith("4.1 ")));

    PlayTodaysGames();
    screen.Click("Home");
    EXPECT_THAT(screen.Find("Meta").Text(), StartsWith("3.28 (토)"));
    EXPECT_THAT(screen.Find("InfoValue").Text(), StartsWith("3.27 (금)"));
    EXPECT_THAT(screen.Texts("TodayGames"), testing::Not(testing::Contains("18:30")));
}

// From 10 February the search has to reach the next season's opening day. The second call starts
// on a game day and must return that same day, so the start date itself counts.
TEST_F(HomeTest, TheNextGameIsFoundAcrossTheLongestOffSeason) {
    OpenLobby("LIDOM");
    Store::SetCurrentDate(DateTime(2027, 2, 10));
    EXPECT_EQ(NextVisibleScheduleDate(1), Store::RegularSeasonOpeningDay(2027));
    // A winter season goes on past New Year.
    OpenLobby("CNS");
    const DateTime lastDay = Store::RegularSeasonEndDate(2026);
    EXPECT_EQ(NextVisibleScheduleDate(1, lastDay), lastDay);
}

TEST_F(HomeTest, LooksRightForFewAndManyClubsInEveryWindow) {
    for (const char* league : {"CPBL", "KBO", "MLB"}) {
        OpenHome(league, DateTime(2026, 4, 11));
        // Picture names carry the league and the width but not the height, so the widths in this
        // list have to differ or two windows would share one picture.
        for (const auto& [width, height] :
             {std::pair(1280, 720), {1600, 900}, {2560, 1440}, {2400, 1080}}) {
            screen.Resize(width, height);
            ExpectLooksRight(fmt::format("home_{}_{}", league, width));
        }
    }
    GameLocalization::SetLanguage(GameLocalization::Language::English);
    screen.Resize(1600, 900);
    screen.Click("Home");
    EXPECT_TRUE(screen.Shows("4.12 (Sun)"));
    ExpectLooksRight("home_english");
    screen.Click("OpenScheduleButton");
    ExpectLooksRight("home_calendar_english");
    // Other tests look for Korean labels, so the language is put back. The checks since the switch
    // are no ASSERTs, so a failed one does not skip this line.
    GameLocalization::SetLanguage(GameLocalization::Language::Korean);
}

TEST_F(HomeTest, AllFifteenGamesOfADayCanBeScrolledTo) {
    OpenHome("MLB", DateTime(2026, 3, 26));
    // Index 14 is the fifteenth game; at() throws if the day has fewer, rather than letting a
    // shorter list pass.
    const GamePairing last = LeagueGamesOn(Store::Today(), 1).at(14);
    screen.Wheel("TodayGames", -30);
    screen.RunSeconds(1);
    EXPECT_THAT(screen.Texts("TodayGames"), testing::Contains(GetTeamName(last.homeTeamId)));
    // Finding the club's name does not prove that its row is in view, so the centre of the last
    // row must also lie inside the list's rectangle.
    const ui::Rect lastRow =
        screen.Find("TodayGames").FindAll("TodayLeagueGameRow").back().ScreenRect();
    EXPECT_TRUE(screen.Find("TodayLeagueGames").ScreenRect().Contains(lastRow.Center()));
}

TEST_F(HomeTest, ThePlayerRankingTurnsOverAndARebuildKeepsItsSide) {
    OpenHome();
    EXPECT_TRUE(screen.Find("HitterRankingView"));
    // 6.2 seconds turn the ranking once, from hitters to pitchers. A rebuild that began afresh
    // would show the hitters again.
    screen.RunSeconds(6.2f, 0.1f);
    screen.Click("Home");
    EXPECT_FALSE(screen.Find("HitterRankingView"));
    EXPECT_EQ(screen.Find("PlayerRankMode").Text(), "투수");
}

TEST_F(HomeTest, ALongNewsListBuildsFewRowsAndKeepsItsPlace) {
    OpenLobby();
    // Item i is 7 * i hours old, so number 500, about 146 days back, is the oldest and lies at the
    // far end of the list.
    for (int i = 1; i <= 500; ++i) {
        PublishNews({.id = fmt::format("old-{}", i),
                     .title = fmt::format("지난 소식 {}", i),
                     .sentAt = Store::CurrentDate().AddHours(-7 * i)});
    }
    screen.Click("Home");
    screen.Wheel("NewsListViewport", -1000);
    screen.RunSeconds(1);
    screen.Click("Home");
    EXPECT_THAT(screen.Texts("NewsListViewport"), testing::Contains("지난 소식 500"));
    EXPECT_LT(Count(ContentRoot().FindAll("NewsListEntry")), 40);

    EXPECT_TRUE(screen.Find("UnreadDot"));
    screen.Click("모두 읽음");
    // Scrolling back up brings other rows into view; they too must come up as read, not just those
    // shown when the button was clicked.
    screen.Wheel("NewsListViewport", 100);
    screen.RunSeconds(1);
    EXPECT_FALSE(screen.Find("UnreadDot"));
}

TEST_F(HomeTest, TheCalendarPagesIntoNextYearAndReopensOnToday) {
    OpenHome("KBO", DateTime(2026, 4, 11));
    screen.Click("전체 일정");
    EXPECT_TRUE(screen.Shows("경기 결과\n"));
    ExpectLooksRight("home_calendar");
    // Twelve steps from April 2026 end in April 2027. Closing there and opening again must return
    // to the month of the current date.
    for (int month = 1; month <= 12; ++month) {
        screen.Click("CalendarNav_>");
        ExpectLooksRight(fmt::format("home_calendar_{}", month));
    }
    EXPECT_TRUE(screen.Shows("2027년 4월"));
    screen.Click("닫기");
    screen.Click("전체 일정");
    EXPECT_TRUE(screen.Shows("2026년 4월"));
}

TEST_F(HomeTest, TheCalendarShowsEveryGameEvenInTheAllStarBreak) {
    OpenHome("MLB");
    screen.Click("전체 일정");
    // The calendar has to open on March, the first month counted here; each round compares one
    // month and then pages on.
    for (int month = 3; month <= 9; ++month) {
        int games = 0;
        for (DateTime day(2026, month, 1); day.Month() == month; day = day.AddDays(1)) {
            games += Store::IsRegularSeasonGameDate(day) ? 1 : 0;
        }
        const auto isGame = [](const std::string& text) {
            return text.find("경기장 : ") != text.npos;
        };
        EXPECT_EQ(CountIf(screen.Texts("CalendarGridRoot"), isGame), games) << month;
        screen.Click("CalendarNav_>");
    }
}

TEST_F(HomeTest, APostseasonDayShowsItsOneGame) {
    OpenLobby("KBO", 10);
    FinishRegularSeason();
    Store::SetCurrentDate(NextVisibleScheduleDate(10));
    screen.Click("Home");
    EXPECT_EQ(Count(ContentRoot().FindAll("TodayLeagueGameRow")), 1);
    EXPECT_TRUE(screen.Shows("포스트시즌 중계 경기"));
    ExpectLooksRight("home_postseason");
}

// The second click on Roster must add no entry: the trail is home, Roster, Medical, so two steps
// back reach home. From Roster, opening Training drops Medical, which leaves nothing ahead.
TEST_F(HomeTest, TheHistoryButtonsWalkThePagesAndANewPageDropsThoseAhead) {
    OpenHome();
    EXPECT_FALSE(screen.Find("HistoryBack").IsEnabled());
    screen.Click("Roster");
    screen.Click("Roster");
    screen.Click("Medical");
    screen.Click("HistoryBack");
    EXPECT_EQ(ActiveTab(), LobbySection::Roster);
    screen.Click("HistoryBack");
    EXPECT_TRUE(screen.Find("NextGamePreview"));
    screen.Click("HistoryForward");
    screen.Click("Training");
    EXPECT_FALSE(screen.Find("HistoryForward").IsEnabled());
    screen.Click("HistoryBack");
    EXPECT_EQ(CurrentPageId(), page_id::kRoster);
}

TEST_F(HomeTest, SearchListsClubsBeforePlayersAndNamesAFreeAgentSo) {
    OpenHome();
    screen.Fill("TopSearchBox", " " + GetTeamName(3));
    EXPECT_THAT(TextsOfAll("SearchResult"), ElementsAre("[팀] " + GetTeamName(3)));
    screen.ClickAt({800, 300});
    screen.Fill("TopSearchBox", "없는이름");
    EXPECT_THAT(TextsOfAll("SearchResult"), ElementsAre("검색 결과 없음"));
    screen.ClickAt({800, 300});
    screen.Fill("TopSearchBox", "김");
    // Eight rows are expected even for so common a surname, so the list does not grow with the
    // number of matches.
    EXPECT_EQ(Count(TextsOfAll("SearchResult")), 8);
    ExpectLooksRight("shell_search");
    screen.ClickAt({800, 300});

    const PlayerRef player = GetLeaguePlayers().back();
    player->name = "남궁찾기";
    // Club 0 stands for no club, and the result then ends in FA. The invented name makes this
    // player the single match.
    player->team_id = 0;
    screen.Fill("TopSearchBox", "남궁찾기");
    EXPECT_THAT(TextsOfAll("SearchResult"), ElementsAre(testing::EndsWith(" / FA)")));
}

TEST_F(HomeTest, ASearchResultOpensThePlayersPage) {
    OpenHome();
    const PlayerRef player = GetLeaguePlayers().back();
    player->name = "남궁찾기";
    screen.Fill("TopSearchBox", "남궁찾기");
    screen.Click("SearchResult");
    EXPECT_EQ(CurrentPageId(), page_id::PlayerDetail(player->id));
    EXPECT_EQ(ui::TextField(screen.Find("TopSearchBox")).Value(), "");
}

}  // namespace
}  // namespace FreshLobbyRuntime
