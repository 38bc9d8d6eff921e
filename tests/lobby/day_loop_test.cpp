/*
 * Drives the lobby by clicking its visible labels and then compares the screen with the season
 * store, to check how days, vacations and the draft move the calendar on. The fixture starts a
 * career, registers the scenes and enters the lobby; single advances wait for the progress overlay
 * to go, while a confirmed vacation is left running so that a test can look at the panel, answer a
 * question or cut it short. The career, the clock and the vacation options are state shared
 * outside the fixture. Tests therefore change that state directly, then click "Home" so that the
 * page is shown again with the new values.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "career/draft/draft_day.h"
#include "career/draft/draft_state.h"
#include "core/lists.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/game_lineup.h"
#include "engine/lineup/lineup_state.h"
#include "frontend/scene_names.h"
#include "lobby/shell/day/progress_panel.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/lobby_scene.h"
#include "lobby/shell/pages.h"
#include "office/day/todays_games.h"
#include "office/day/vacation.h"
#include "office/offers/offer_inbox.h"
#include "season/calendar/pairings.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/team_records.h"
#include "season/lookups/player_lookups.h"
#include "season/season_state.h"
#include "season/staff/coach_duties.h"
#include "tests/lobby/support/lobby_fixture.h"
#include "tests/save/support/career_fixture.h"
#include "tests/season/support/season_fixture.h"
#include "ui/scene.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;
using testing::HasSubstr;

class DayLoopTest : public LobbyTest {
protected:
    // The order matters: the lobby scene has to be registered before EnterLobby loads it, and the
    // career has to exist before the lobby shows its clock and club.
    DayLoopTest() {
        StartCareer();
        ui::RegisterScene(scene::kLobby, Build);
        // The builder is empty because the tests look only at which scene is active once a game
        // starts, not at the game itself.
        ui::RegisterScene(scene::kGame, [] {});
        EnterLobby();
    }

    // The vacation options live outside the fixture, so a choice such as vacationReturnOption or a
    // cleared vacationUseAutoLineup would carry over into the next test of the same process.
    ~DayLoopTest() override {
        Vacation() = {};
        VacationLineup() = {};
    }

    // Also called in the middle of a test, after the game scene has replaced the lobby or after
    // StartCareer has put a new career in place.
    void EnterLobby() {
        ui::LoadScene(scene::kLobby);
        screen.RunFrames(2);
    }

    // The condition is the absence of the overlay, so it also holds when a press opened a notice
    // instead of a panel, as with an injured starter.
    void WaitForPanel() {
        screen.RunUntil([&] { return !screen.Find("VacationProgressOverlay"); }, 120, 0.1f);
    }

    void Advance(const char* label) {
        screen.Click(label);
        WaitForPanel();
    }

    // Picks the return option by its text, which depends on the current date, so a test sets the
    // clock before it calls this. It does not wait for the vacation to end, and near the draft a
    // question may come up first that the test has to answer.
    void ConfirmVacation(VacationReturn until) {
        screen.Click("전체 일정");
        screen.Click("휴가");
        screen.Click("VacationReturnSelect");
        screen.Click(VacationReturnDropdownText(until));
        screen.Click("휴가 확정");
    }

    std::string Clock() const { return screen.Find("TopBar").Child("Status").Text(); }
};

// The first press leads to the morning of the opener, 08:00 on 27 March, the second moves the
// clock one hour to 09:00, and the third, on a button that now reads "경기 시작", leaves the lobby for
// the game scene.
TEST_F(DayLoopTest, ThreePressesLeadFromANewCareerIntoTheOpener) {
    screen.Click("일정 진행");
    // Taken before the wait, while the advance is still under way.
    ExpectLooksRight("shell_advance");
    WaitForPanel();
    EXPECT_EQ(Clock(), "2026.03.27 (금) 08:00");
    Advance("일정 진행");
    EXPECT_EQ(Clock(), "2026.03.27 (금) 09:00");
    Advance("경기 시작");
    EXPECT_EQ(ui::ActiveScene(), scene::kGame);

    // Coming back from the game has to build one canvas, not a second beside the first, and start
    // with no earlier page to go back to.
    EnterLobby();
    EXPECT_EQ(Count(ui::Root().FindAll("QuillFreshLobbyCanvas")), 1);
    EXPECT_FALSE(CanNavigateBack());
}

// A second advance would show on the clock: from 08:00 on the opener's morning the next press
// leads to 09:00, as the test above shows. Two seconds later the clock must still read 08:00.
TEST_F(DayLoopTest, AKeyDuringAnAdvanceDoesNotAdvanceAgain) {
    screen.Click("일정 진행");
    screen.Press(platform::Key::Enter);
    screen.RunSeconds(2);
    EXPECT_EQ(Clock(), "2026.03.27 (금) 08:00");
}

// The day is advanced first so that a game with a named starter is at hand. The button then
// changes its label to "부상 해결", and pressing it gives a notice with the starter's name instead of
// moving the clock.
TEST_F(DayLoopTest, AnInjuredStarterBlocksTheButton) {
    Advance("일정 진행");
    const PlayerRef starter = GetGameStartingPitcher(1);
    Injure(*starter, 10);
    // The injury was set directly on the player, so the page has to be shown again before the
    // button can reflect it.
    screen.Click("Home");
    EXPECT_TRUE(screen.Find("InjuryResolveIcon"));
    Advance("부상 해결");
    EXPECT_EQ(DialogMessage(), "선발 라인업의 부상 선수를 직접 교체해주세요: " + starter->name);
    EXPECT_EQ(Clock(), "2026.03.27 (금) 08:00");
    ExpectLooksRight("shell_injury_block");
}

// Puts a trade from club 2 that awaits the final approval of club 1 straight into the inbox. The
// button then reads "응답필요", and pressing it names the trade and its player while the date stays at
// the career's first day.
TEST_F(DayLoopTest, AWaitingResponseBlocksTheButton) {
    const PlayerRef target = GetPlayers().front();
    PendingOfferData offer;
    offer.id = "incoming";
    offer.kind = offer_kind::kIncomingTrade;
    offer.status = offer_status::kAwaitingFinalApproval;
    offer.targetPlayerId = target->id;
    offer.fromTeamId = 2;
    offer.toTeamId = 1;
    offer.sentDateKey = Store::TodayKey();
    PendingOfferInbox().AddLast(MakeRef(offer));
    screen.Click("Home");
    screen.Click("응답필요");
    EXPECT_THAT(DialogMessage(), HasSubstr("(트레이드 최종 승인 — " + target->name + ")"));
    EXPECT_EQ(Store::Today(), Store::SaveBaseDate());
    ExpectLooksRight("shell_response_block");
}

TEST_F(DayLoopTest, AMonthsVacationRunsToItsEnd) {
    ConfirmVacation(VacationReturn::OneMonth);
    // Stops the wait on 2 April, in the middle of the vacation, to look at the panel while it
    // shows a game's score. WaitForPanel then lets the rest of the month run.
    screen.RunUntil([] { return Store::Today() == DateTime(2026, 4, 2); }, 30, 0.1f);
    EXPECT_TRUE(screen.Find("CenterScore"));
    ExpectLooksRight("shell_vacation");
    WaitForPanel();
    EXPECT_THAT(Clock(), HasSubstr("2026.04.20"));
    EXPECT_EQ(Store::TeamGames(1), Store::CurrentGameIndex() + 1);
    EXPECT_FALSE(screen.Find("ScheduleCalendar"));
}

// The press comes while 28 March is the current day. That day is still finished, which is why the
// clock reads 22:00 on the 28th and not the morning of the 29th.
TEST_F(DayLoopTest, TheReturnButtonEndsAVacationBeforeItsNextDay) {
    ConfirmVacation(VacationReturn::OneMonth);
    screen.RunUntil([] { return Store::Today() == DateTime(2026, 3, 28); });
    screen.Click("휴가 복귀");
    WaitForPanel();
    EXPECT_EQ(Clock(), "2026.03.28 (토) 22:00");
}

// Left to the coaches, the empty turn would go to a reliever every fifth day.
TEST_F(DayLoopTest, AVacationStopsOnTheMorningOfAGameThatAnEmptyTurnWouldStop) {
    // The pitching staff has to be in place before starterPitchers is read below.
    EnsurePitcherState();
    // Index 2 is the third starter, hence "3선발" in the notice and Starter_3 on the page. Sending
    // him to the second team leaves his turn empty.
    PlayerById(UserLineup().starterPitchers[2])->roster_level = RosterLevels::kSecondTeam;
    ConfirmVacation(VacationReturn::OneMonth);
    WaitForPanel();
    // The first two starters take games one and two. The third game falls to the empty turn, so
    // the vacation ends at 08:00 with that game still to be played.
    EXPECT_EQ(Store::TeamGames(1), 2);
    EXPECT_TRUE(HasPendingSelectedTeamGameToday());
    EXPECT_THAT(Clock(), testing::EndsWith("08:00"));
    EXPECT_THAT(DialogMessage(), HasSubstr("비어 있는 3선발 카드"));
    // The page marks the turn that the notice names.
    EXPECT_EQ(screen.Find("Starter_3").Child("Title").Text(), "3선발 · 다음 등판");
    EXPECT_TRUE(screen.Shows("팀관리 → 투수"));
}

// With fewer fit batters than the nine on both teams, no call-up fills the place: the vacation is
// then the one way to play, and the head coach sends out whoever is left.
TEST_F(DayLoopTest, AVacationGoesOnWhenNoPlayerOfTheClubCouldFillThePlace) {
    // The batting order is read on the next line, so the lineup has to be built by then.
    EnsureLineupState();
    const int leaving = UserLineup().battingOrder[3];
    PlayerById(leaving)->roster_level = RosterLevels::kSecondTeam;
    const auto batters =
        Filter(GetPlayers(), [](const PlayerRef& player) { return !player->IsPitcher(); });
    // Injures all but eight batters of the list: of 25, for example, the first 17. At most eight
    // fit batters are left for nine places, whichever of them was sent down above.
    for (const PlayerRef& batter : Take(batters, Count(batters) - 8)) Injure(*batter, 30);
    EXPECT_THAT(CurrentUserLineupBlockMessage(), HasSubstr("휴가를 떠나면 수석코치가"));
    ConfirmVacation(VacationReturn::OneWeek);
    WaitForPanel();
    // A vacation held back by the gap in the lineup would leave the count at zero; one game played
    // is enough to show that it went on.
    EXPECT_GT(Store::TeamGames(1), 0);
}

// Moves the clock to both sides of each change in the year and reads the label in the top bar. The
// dates come from the store rather than from constants, so the same table serves a league that
// opens in spring and one that opens in autumn.
TEST_F(DayLoopTest, TheHeaderNamesThePartOfTheYear) {
    for (const char* league : {"KBO", "LVBP"}) {
        SCOPED_TRACE(league);
        StartCareer(league);
        EnterLobby();
        // The first season that the career plays: a winter league's starts in the autumn.
        int year = Store::CurrentSeasonYear();
        // If the career starts after this year's opener, that season is already under way or over,
        // and the next one is the first to be played from its beginning. On the opening day itself
        // the year stays.
        if (Store::Today() > Store::RegularSeasonOpeningDay(year)) ++year;
        const DateTime opener = Store::RegularSeasonOpeningDay(year);
        const DateTime lastGame = Store::RegularSeasonEndDate(year);
        const DateTime lastPostseasonDay = Store::SeasonEndDate(year);
        const DateTime nextOpener = Store::RegularSeasonOpeningDay(year + 1);
        // The comparison goes through string_view because == on two char pointers would compare
        // addresses, not text.
        const bool spring = std::string_view(league) == "KBO";
        // The week from the last exhibition to a spring opener is the exhibitions' last.
        const char* eve = spring ? "시범경기" : "스프링캠프";
        // The pairs sit at the edges: the last game still reads as the regular season and the day
        // after it as the postseason, and likewise for the last postseason day. The change to
        // spring camp is pinned less closely, between 50 and 40 days before the next opener.
        for (const auto& [date, phase] :
             {std::pair(opener.AddDays(-7), eve), std::pair(opener.AddDays(-1), eve),
              std::pair(opener, "정규 시즌"), std::pair(lastGame, "정규 시즌"),
              std::pair(lastGame.AddDays(1), "포스트시즌"),
              std::pair(lastPostseasonDay, "포스트시즌"),
              std::pair(lastPostseasonDay.AddDays(1), "비시즌"),
              std::pair(nextOpener.AddDays(-50), "비시즌"),
              std::pair(nextOpener.AddDays(-40), "스프링캠프")}) {
            SCOPED_TRACE(date.Key());
            // Each date replaces the one before it, so the career jumps through the year without
            // any days being played.
            Store::SetCurrentDate(date.At(Store::kDayStartHour));
            screen.Click("Home");
            EXPECT_EQ(screen.Find("TopBar").Child("SeasonLabel").Text(), phase);
        }
        // The exhibition weeks of March lead up to an opening day in spring only.
        Store::SetCurrentDate(Store::ExhibitionStartDate(year + 1).AddDays(7));
        screen.Click("Home");
        EXPECT_EQ(screen.Find("TopBar").Child("SeasonLabel").Text(),
                  spring ? "시범경기" : "비시즌");
    }
}

// Knocked out, the choice of the summer would pass the winter, the opener and a whole season.
TEST_F(DayLoopTest, TheVacationOptionsOfferFirstTheNearestReturn) {
    Vacation().vacationReturnOption = VacationReturn::AfterRegularSeason;
    // On the day after the last postseason day, the remembered choice would lie most of a year
    // ahead. The panel has to show one week instead, although the stored option still says
    // otherwise when the page opens.
    Store::SetCurrentDate(Store::SeasonEndDate(2026).AddDays(1).At(Store::kDayStartHour));
    screen.Click("Home");
    screen.Click("전체 일정");
    screen.Click("휴가");
    EXPECT_EQ(screen.Find("VacationReturnSelect").Child("Text").Text(),
              VacationReturnDropdownText(VacationReturn::OneWeek));
}

// The transfer choices form one group over two stored values, vacationAllowReleaseOnly and
// vacationTransferPolicy. Choosing to accept at the asking price clears the first; allowing only
// players up for release then puts the second back to Reject, so the mark beside "모든 제의 거절" has to
// be lit again.
TEST_F(DayLoopTest, TheVacationOptionsThatShareAFlagMoveTogether) {
    screen.Click("전체 일정");
    screen.Click("휴가");
    screen.Click("요구 금액에 부합하면 수락");
    EXPECT_FALSE(Vacation().vacationAllowReleaseOnly);
    screen.Click("방출 대상 선수만 이적 허용");
    EXPECT_EQ(Vacation().vacationTransferPolicy, VacationTransferPolicy::Reject);
    // An alpha of 1 is what tells the chosen radio mark from the others.
    EXPECT_EQ(screen.Find("모든 제의 거절").Parent().Find("RadioMark").Tint().a, 1.0f);
    screen.Click("가능한 포지션에 자동 선발 사용");
    EXPECT_FALSE(VacationLineup().vacationUseAutoLineup);
    // Opens the list of return dates so that the picture has it as well.
    screen.Click("VacationReturnSelect");
    ExpectLooksRight("shell_vacation_options");
}

// Each day keeps its score, and a draw reads as neither a win nor a loss.
TEST_F(DayLoopTest, TheVacationCalendarShowsTheGamesPlayedBeforeIt) {
    // The scores are from the view of club 1, home or away. The cell starts empty and is filled in
    // once the calendar is on the screen.
    struct Played {
        int ours;
        int theirs;
        ui::Node cell;
    };
    std::vector<Played> games = {{5, 2, {}}, {3, 3, {}}, {1, 4, {}}};
    DateTime day(2026, 3, 27);
    for (Played& played : games) {
        GamePairing game;
        // Walks forward to the next day on which club 1 plays. The day is kept between rounds and
        // moved on by one after each result, so the three results fall on three different dates.
        for (;; day = day.AddDays(1)) {
            game = ScheduledPairingOnDate(1, day);
            if (game.homeTeamId == 1 || game.awayTeamId == 1) break;
        }
        const bool home = game.homeTeamId == 1;
        // AddResult is given the home score first, so an away game swaps the pair: 5 to 2 for club
        // 1 is stored as 2 for the home side and 5 for the visitors.
        AddResult(day, game.homeTeamId, game.awayTeamId, home ? played.ours : played.theirs,
                  home ? played.theirs : played.ours);
        Store::SetCurrentDate(day.At(22));
        day = day.AddDays(1);
    }

    // Opened directly, without a vacation running behind it, so the calendar shows just the
    // results stored above. The end lies 30 days past the day after the last game.
    const ProgressPanel panel = ProgressPanel::ForVacation(day.AddDays(30));
    panel.Update("");
    for (Played& played : games) {
        const std::string score = fmt::format("{}-{}", played.ours, played.theirs);
        played.cell = FirstWhere(ui::Root().FindAll("VacationCalendarRow"), [&](ui::Node row) {
            const ui::Node tag = row.Find("CalendarTag");
            // Matches the end of the tag's text, so whatever stands before the score, such as a
            // word for the result, does not matter.
            return tag && tag.Child("Text").Text().ends_with(score);
        });
        ASSERT_TRUE(played.cell) << score;
    }
    // Game 1 is the 3-3 draw, between a win at index 0 and a loss at index 2. Its tag has to
    // differ in colour from both.
    const auto tint = [&](int game) { return games[game].cell.Find("CalendarTag").Tint(); };
    EXPECT_NE(tint(1), tint(0));
    EXPECT_NE(tint(1), tint(2));
    EXPECT_NE(games[1].cell.Tint(), games[0].cell.Tint());
    ExpectLooksRight("shell_vacation_played_days");
    panel.Close();
}

// The return date that the panel shows is the day the manager is back, and when the vacation's end
// is the draft's own day, also the one its option offered.
TEST_F(DayLoopTest, AVacationOverTheDraftAsksFirstAndComesBackOnTheDayItShows) {
    const DateTime draftDay = Store::DraftDate(2026).Date();
    // From three days before the draft, a vacation of one week would run four days past it, so the
    // question about the draft has to come up.
    const DateTime start = draftDay.AddDays(-3);
    struct Case {
        VacationReturn until;
        const char* answer;
        DateTime back;
        bool delegated;
    };
    // Taking part in person cuts both lengths to the draft day. Delegating keeps the full week,
    // which ends at start plus seven, four days after the draft.
    for (const Case& vacation :
         {Case{VacationReturn::AfterRegularSeason, "직접 참여", draftDay, false},
          Case{VacationReturn::OneWeek, "직접 참여", draftDay, false},
          Case{VacationReturn::OneWeek, "코치에게 위임", start.AddDays(7), true}}) {
        SCOPED_TRACE(vacation.answer);
        // The previous case has moved the clock and may have changed who holds the draft duty, so
        // each case gets a new career.
        StartCareer();
        EnterLobby();
        Store::SetCurrentDate(start);
        // Read before the vacation starts, because the text depends on the current date and the
        // vacation moves it.
        const std::string offered = VacationReturnDropdownText(vacation.until);
        ConfirmVacation(vacation.until);
        EXPECT_THAT(DialogMessage(), HasSubstr("직접 참여하면 드래프트 당일에 복귀합니다."));
        if (vacation.delegated) ExpectLooksRight("shell_vacation_draft");
        screen.Click(vacation.answer);
        // One frame is enough to draw the panel, and the return date has to be read while the
        // panel is still up.
        screen.RunFrames(1);
        EXPECT_EQ(screen.Find("ReturnDateCard").Child("Date").Text(),
                  vacation.back.Format("M월 d일"));
        if (vacation.until == VacationReturn::AfterRegularSeason)
            EXPECT_THAT(offered, HasSubstr(vacation.back.Format("yyyy년 M월 d일")));
        WaitForPanel();
        EXPECT_EQ(Store::Today(), vacation.back);
        EXPECT_EQ(CoachDutyService::IsDelegated(duty_key::kDraftPick), vacation.delegated);
    }
}

// The season is played to its end, so that the draft really opens on the way.
TEST_F(DayLoopTest, AVacationHandsADelegatedDraftToTheCoachesAndGoesOn) {
    for (const char* league : {"KBO", "LMB"}) {
        SCOPED_TRACE(league);
        StartCareer(league);
        EnterLobby();
        FinishRegularSeason();
        ConfirmVacation(VacationReturn::NextSeason);
        screen.Click("코치에게 위임");
        // The notice about the coaches belongs to the running panel, so the wait ends as soon as
        // the draft is complete and not when the vacation is over. It is an assertion because the
        // checks below mean nothing without a finished draft.
        ASSERT_TRUE(screen.RunUntil([] { return Store::IsDraftCompleted(2026); }, 10, 0.1f));
        EXPECT_TRUE(screen.Shows("신인 드래프트 지명을 코치에게 맡겼습니다."));
        ExpectLooksRight(fmt::format("shell_vacation_delegated_draft_{}", league));
        WaitForPanel();

        EXPECT_EQ(Store::Today(), Store::RegularSeasonOpeningDay(2027));
        // The coaches' work has to leave its traces: a report for 2026, at least one pick for club
        // 1, no decision left to hold up the next day, and no button in the news that still offers
        // to delegate.
        EXPECT_TRUE(Any(Store::State().draftReports, [](const Ref<DraftReportRecord>& report) {
            return report->year == 2026 && report->title.ends_with("드래프트 코치 위임 완료");
        }));
        EXPECT_TRUE(Any(Store::DraftPicksForYear(2026),
                        [](const Ref<DraftPickRecord>& pick) { return pick->teamId == 1; }));
        EXPECT_FALSE(Store::HasDraftDecisionBlockingAdvance());
        EXPECT_FALSE(screen.Find("NewsDraftDelegate"));
    }
}

// On draft day there is nothing left to ask: the duty decides.
TEST_F(DayLoopTest, OnDraftDayAVacationGoesOnOnlyIfTheCoachesHaveTheDraft) {
    // Without the duty the vacation stays on the draft day, the draft remains open and the news
    // still offers to delegate it. With the duty the draft is completed and the full week passes.
    for (const bool delegated : {false, true}) {
        SCOPED_TRACE(delegated);
        StartCareer();
        EnterLobby();
        FinishRegularSeason();
        const DateTime draftDay = Store::DraftDate(2026).Date();
        Advance("일정 진행");
        // With the regular season finished, a single advance has to land on the draft day; the
        // rest of the test relies on it.
        ASSERT_EQ(Store::Today(), draftDay);
        screen.Click("Ok");
        CoachDutyService::SetDelegated(duty_key::kDraftPick, delegated);

        ConfirmVacation(VacationReturn::OneWeek);
        WaitForPanel();
        if (!delegated) ExpectLooksRight("shell_vacation_draft_day");
        EXPECT_EQ(Store::IsDraftCompleted(2026), delegated);
        EXPECT_EQ(Store::Today(), delegated ? draftDay.AddDays(7) : draftDay);
        EXPECT_EQ(static_cast<bool>(screen.Find("NewsDraftDelegate")), !delegated);
    }
}

}  // namespace
}  // namespace FreshLobbyRuntime
