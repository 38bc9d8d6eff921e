/*
 * Checks how draft day interrupts the calendar once the regular season is over. Asking whether the
 * draft blocks the advance also opens it when due, which moves the clock to the draft and runs the
 * finances and the coach market on the way. The block lasts until the user's picks are made or
 * delegated.
 */
#include "career/draft/draft_day.h"

#include "career/draft/draft_picks.h"
#include "career/draft/draft_state.h"
#include "career/draft/draft_turns.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "season/clock.h"
#include "season/season_state.h"
#include "tests/season/support/season_fixture.h"

#include <gtest/gtest.h>

namespace SeasonSimulationStore {
namespace {

using DraftDayTest = SeasonTest;

TEST_F(DraftDayTest, HoldsTheCalendarFromTheLastGameToTheLastPick) {
    EXPECT_FALSE(HasDraftDecisionBlockingAdvance());
    FinishRegularSeason();
    // This query does not open the draft, unlike the one below.
    EXPECT_FALSE(IsDraftAwaitingDecision());

    EXPECT_TRUE(HasDraftDecisionBlockingAdvance());
    EXPECT_EQ(CurrentDate(), DateTime(2026, 9, 17, 15));
    EXPECT_TRUE(DraftDecisionBlockText(1).starts_with("2026년 신인 드래프트 응답이 필요합니다."));

    while (CompleteNextAiDraftPick(1)) {
    }
    // Asking again while the user's pick waits must not file another report.
    const int reports = Count(State().draftReports);
    EXPECT_TRUE(HasDraftDecisionBlockingAdvance());
    EXPECT_EQ(Count(State().draftReports), reports);

    DelegateDraftToCoaches(1);
    // Seven rounds of ten clubs make 70 picks.
    EXPECT_EQ(DraftPicksMade(2026), 70);
    EXPECT_FALSE(HasDraftDecisionBlockingAdvance());
}

TEST_F(DraftDayTest, TheJumpRunsTheFinancesAndTheCoachMarket) {
    // Counts the staff of team 0 directly, because asking the market for its free agents would
    // fill it.
    const auto coachesOnTheMarket = [] { return Count(FrontOfficeDataAccess::GetTeamStaff(0)); };
    FinishRegularSeason();
    ASSERT_TRUE(State().frontOfficeOffers.empty());
    ASSERT_EQ(coachesOnTheMarket(), 0);

    ASSERT_TRUE(OpenDraftDayIfDue());
    EXPECT_FALSE(State().frontOfficeOffers.empty());
    EXPECT_GT(coachesOnTheMarket(), 0);
}

TEST_F(DraftDayTest, AWinterPostseasonDoesNotOpenTheNextYearsDraft) {
    StartSeason("LIDOM");
    FinishRegularSeason();
    ASSERT_TRUE(OpenDraftDayIfDue());
    DelegateDraftToCoaches(1);

    // January 2027 still belongs to the season that began in 2026.
    SetCurrentDate(DateTime(2027, 1, 3));
    EXPECT_FALSE(HasDraftDecisionBlockingAdvance());
    EXPECT_EQ(State().processedDraftYears, std::vector{2026});
}

}  // namespace
}  // namespace SeasonSimulationStore
