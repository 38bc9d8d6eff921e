/*
 * Takes the coaches pages through delegating duties, dismissing a coach, hiring another and the
 * league's staff table. The constructor leaves each test on the coaches page of a new career,
 * where the user manages club 1. Actions go through the screen, while their results are checked
 * both in the store and in the status line of the coach market. The hiring test is one long chain
 * in which each step needs the state left by the one before.
 */
#include <gmock/gmock.h>

#include <string>

#include "career/finance/club_finance.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/staff_roles.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/kit/palette.h"
#include "lobby/shell/pages.h"
#include "lobby/staff/coaches/coach_market_view.h"
#include "lobby/staff/staff_pages.h"
#include "office/day/vacation.h"
#include "season/clock.h"
#include "season/staff/coach_duties.h"
#include "tests/lobby/support/lobby_fixture.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

class CoachesPagesTest : public LobbyTest {
protected:
    CoachesPagesTest() {
        OpenLobby();
        screen.Click("코치진");
    }

    // Asks the store again at each call, so it gives null once the post is vacant and the new
    // coach once it is filled.
    static StaffRef PitchingCoach() {
        return FrontOfficeDataAccess::GetTeamStaffByRole(1, StaffRoles::kPitchingCoach);
    }

    // A duty's label and its two toggles share one parent, so the side is looked for there and not
    // across the whole page.
    ui::Node DutyToggle(std::string_view duty, std::string_view side) const {
        return screen.Find(duty).Parent().Child(side);
    }

    std::string MarketStatus() const {
        return screen.Find("CoachMarketStatus").Child("Body").Text();
    }
};

TEST_F(CoachesPagesTest, ADelegatedDutyShowsOnTheCoachesPage) {
    ExpectLooksRight("coaches_board");
    screen.Click("업무");
    screen.Click(DutyToggle("재계약 협상", "DutyToggleCoach"));
    EXPECT_TRUE(CoachDutyService::IsDelegated(duty_key::kRenewalContract));
    // There are 14 duties. Seven are delegated after the first press, and taking one back leaves
    // the six that the summary must show.
    EXPECT_TRUE(screen.Shows("7 직접 관리   |   7 코치진에게 위임"));
    ExpectLooksRight("coaches_duties");
    screen.Click(DutyToggle("경기 분석 보고서", "DutyToggleManager"));
    screen.Click("확인");
    EXPECT_TRUE(screen.Shows("코치진에게 위임 6\n경기 분석 보고서 직접 관리"));
}

TEST_F(CoachesPagesTest, TakingBackTheLastDutyShowsTheDefaultsInEveryRow) {
    // With a single duty delegated, taking it back empties the set. The rows must then show each
    // duty's default rather than all of them as the manager's own.
    CoachDutyService::RestoreDelegatedKeys({duty_key::kTrainingFirst});
    screen.Click("업무");
    screen.Click(DutyToggle("1군 훈련", "DutyToggleManager"));
    for (const CoachDuty& duty : CoachDutyService::kAllDuties) {
        const bool lit = DutyToggle(duty.label, "DutyToggleCoach").OutlineColor() == palette::kGood;
        EXPECT_EQ(lit, duty.delegatedByDefault) << duty.key;
    }
}

TEST_F(CoachesPagesTest, ACoachIsDismissedAndAnotherHired) {
    const StaffRef former = PitchingCoach();
    // Worked out before the click, while the coach is still under contract and his cost can be
    // asked for.
    const int cashAfter =
        Store::TeamSeasonFinance(1)->cashMillion - Store::CoachDismissalCostMillion(1, former->id);
    screen.Click(former->name);
    ExpectLooksRight("coaches_contract");
    screen.Click("해임 확정");
    EXPECT_FALSE(PitchingCoach());
    EXPECT_EQ(Store::TeamCashMillion(1), cashAfter);
    NavigateBack();
    EXPECT_TRUE(screen.Find("CoachStaffBoard"));

    screen.Click("목록 열기");
    EXPECT_THAT(MarketStatus(), testing::StartsWith(former->name + "을 해임했습니다."));
    screen.Click("제안");
    screen.Click("영입 제안");
    EXPECT_THAT(MarketStatus(), testing::StartsWith("제안을 제출하지 못했습니다."));

    screen.Click("구인 광고");
    screen.Click("광고 중");
    EXPECT_EQ(MarketStatus(), "투수코치 구인 광고를 게시했습니다.");
    ExpectLooksRight("coaches_market");

    // The dismissed coach may be on the market himself, so he is passed over to make sure that
    // another is hired.
    const StaffRef successor = FirstWhere(Store::FreeAgentCoaches(StaffRoles::kPitchingCoach),
                                          [&](const StaffRef& coach) { return coach != former; });
    screen.Click(screen.Reveal(successor->name).Parent().Child("Offer"));
    const std::vector<ui::Node> raises = ContentRoot().FindAll("Increase");
    // Twelve presses take every figure to its upper limit. A term that started at one year would
    // reach 13 without a limit, yet the page must read 5년.
    for (int press = 0; press < 12; ++press) {
        for (const ui::Node raise : raises) screen.Click(raise);
    }
    EXPECT_TRUE(screen.Shows("5년"));
    // With the figures at their longest, the cash must still not run into the row of the last
    // control.
    EXPECT_TRUE(
        screen.Find("Cash").ScreenRect().Overlap(raises.back().Parent().ScreenRect()).Empty());
    ExpectLooksRight("coaches_offer");
    screen.Click("영입 제안");
    EXPECT_TRUE(screen.Shows("투수코치 / 응답 대기"));

    // The reply comes with the passing of a day. The page on screen was drawn before that, so it
    // is refreshed before it is read.
    RunVacationInstant({.target = Store::Today().AddDays(1)});
    RefreshPage();
    EXPECT_EQ(PitchingCoach(), successor);
    EXPECT_TRUE(screen.Shows("투수코치 / 수락"));
    ExpectLooksRight("coaches_market_filled");
    NavigateBack();
    // Going back leads to an offer for a coach who is no longer free, and the market says so.
    // Opening the offer by his id gives the other message, that he is already signed.
    EXPECT_EQ(MarketStatus(), "선택한 코치를 자유계약 시장에서 찾을 수 없습니다.");
    OpenCoachOffer(successor->id);
    EXPECT_EQ(MarketStatus(), "이미 다른 구단과 계약한 코치입니다.");
}

TEST_F(CoachesPagesTest, ARefusedDismissalSaysWhy) {
    const StaffRef coach = PitchingCoach();
    // The remaining contract has to be paid out in cash, so with none left the dismissal is
    // refused and the coach stays in his post.
    Store::TeamSeasonFinance(1)->cashMillion = 0;
    screen.Click(coach->name);
    screen.Click("해임 확정");
    EXPECT_EQ(DialogMessage(), "잔여 계약 비용을 지급할 현금이 부족합니다.");
    EXPECT_EQ(PitchingCoach(), coach);
}

TEST_F(CoachesPagesTest, TheLeagueStaffTableLooksRight) {
    ShowCoachDatabase();
    ExpectLooksRight("coaches_league_staff");
    EXPECT_TRUE(screen.Find("CoachDatabaseFullRow"));
}

}  // namespace
}  // namespace FreshLobbyRuntime
