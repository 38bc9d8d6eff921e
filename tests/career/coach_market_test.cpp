/*
 * Checks the coach market through the season store: seeding, job advertisements, contract offers,
 * dismissals and the end of contracts. A test first arranges coaches, posts and cash, then moves
 * the clock, and processing that span of days answers offers, closes old advertisements and lets
 * computer clubs hire. Club 1 plays the user's club, whose empty posts the market leaves alone.
 * Team id 0 marks a free coach, and money is counted in millions of won.
 */
#include "career/coaches/coach_market.h"

#include <gtest/gtest.h>

#include <set>

#include "career/coaches/coach_market_day.h"
#include "career/finance/club_finance.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/staff_roles.h"
#include "season/clock.h"
#include "season/season_state.h"
#include "tests/season/support/bare_season.h"

namespace Store = SeasonSimulationStore;

namespace {

constexpr std::string_view kPost = StaffRoles::kPitchingCoach;

class CoachMarket : public BareSeasonTest {
protected:
    CoachMarket() { Store::SetCurrentDate(DateTime(2026, 4, 1, 8, 0)); }

    // Reads the old date before moving the clock, since that date is the start of the span to
    // process. Passing today's date gives a span with no new day in it.
    static void RunMarketUntil(DateTime day) {
        const DateTime previous = Store::Today();
        Store::SetCurrentDate(day);
        Store::ProcessCoachMarketBetween(previous, day);
    }

    StaffRef FreeCoach(int ability) {
        StaffRef coach = Hire(0, kPost, ability);
        // Set by hand so that the offers made to him in these tests start from a known salary.
        coach->salary_million_krw = 150;
        return coach;
    }
};

TEST_F(CoachMarket, AnEmptyMarketIsSeededAndLaterBatchesGetFreshIds) {
    // Asking for the free agents of an empty market is what fills it.
    const RefList<StaffData> first = SortedBy(Store::FreeAgentCoaches(), &StaffData::id);
    ASSERT_EQ(Count(first), 36);
    EXPECT_EQ(first.front()->id, 50000);
    EXPECT_EQ(first[1]->name, "이현우");
    // Index 1 holds id 50001, so the age is 36 + 1550099 % 25 = 36 + 24 = 60.
    EXPECT_EQ(first[1]->age, 36 + (31 * 50001 + 17 * 4) % 25);

    // Nine computer clubs have eighteen posts each to fill, so the market runs dry again and again.
    RunMarketUntil(DateTime(2026, 4, 2));
    const auto& staff = FrontOfficeDataAccess::AllStaffSnapshot();
    const std::vector<int> ids = Map(staff, &StaffData::id);
    // The clubs need 9 * 18 = 162 coaches against a first batch of 36. A set drops duplicates, so
    // equal counts prove that no later batch reused an id.
    EXPECT_EQ(Count(std::set(ids.begin(), ids.end())), Count(ids));
    EXPECT_TRUE(Store::CoachVacancies(10).empty());
    EXPECT_EQ(Count(Store::CoachVacancies(1)), 18);
}

TEST_F(CoachMarket, AnOfferNeedsAnOpenAdvertisementAndIsAnsweredTheNextDay) {
    const StaffRef coach = FreeCoach(60);
    EXPECT_FALSE(Store::SubmitCoachContractOffer(1, coach->id, 2, 300, 0));
    EXPECT_FALSE(Store::PostCoachJobAdvertisement(1, StaffRoles::kBattingCoach));
    ASSERT_TRUE(Store::PostCoachJobAdvertisement(1, kPost));
    EXPECT_FALSE(Store::PostCoachJobAdvertisement(1, kPost));

    // Nine years and 5,000 million are over the limits. The event below shows them cut to five
    // years and 1,000 million, written as 10억, while the bonus of 50 million passes unchanged.
    const auto offer = Store::SubmitCoachContractOffer(1, coach->id, 9, 5000, 50);
    ASSERT_TRUE(offer);
    EXPECT_FALSE(Store::SubmitCoachContractOffer(1, coach->id, 2, 300, 0));
    EXPECT_EQ(Store::RecentCoachMarketEvents(1, 1)[0]->body,
              "5년 / 연봉 10억 원 / 계약금 5,000만 원");
    RunMarketUntil(Store::Today());
    EXPECT_EQ(coach->team_id, 0)
        << "computer clubs leave a coach alone while he considers an offer";

    RunMarketUntil(DateTime(2026, 4, 2));
    EXPECT_EQ(offer->status, kCoachOfferAccepted);
    EXPECT_EQ(coach->team_id, 1);
    // The signing year counts as the first season: 2026 + 5 - 1 = 2030.
    EXPECT_EQ(coach->contract_until_year, 2030);
    // Signing books the bonus of 50 and none of the salary.
    EXPECT_EQ(Store::TeamSeasonFinance(1)->operatingExpenseMillion, 50);
    EXPECT_TRUE(Store::ActiveCoachJobAdvertisements(1).empty());
}

TEST_F(CoachMarket, AnAdvertisementRunsForThirtyDays) {
    Store::PostCoachJobAdvertisement(1, kPost);
    RunMarketUntil(DateTime(2026, 5, 1));
    // Posted on 1 April, the advertisement is still open thirty days later and closes with the run
    // to 2 May.
    EXPECT_TRUE(Store::CoachVacancies(1)[1].advertised);
    RunMarketUntil(DateTime(2026, 5, 2));
    EXPECT_FALSE(Store::State().coachJobAdvertisements[0]->active);
}

TEST_F(CoachMarket, OffersFailForPoorTermsShortCashOrAFilledPost) {
    Store::PostCoachJobAdvertisement(1, kPost);
    // Each offer goes to a new coach, because a club cannot make a second offer to a coach who is
    // still considering its first.
    const auto poor = Store::SubmitCoachContractOffer(1, FreeCoach(60)->id, 1, 180, 0);
    const auto unpaid = Store::SubmitCoachContractOffer(1, FreeCoach(60)->id, 1, 400, 2000);
    const auto withdrawn = Store::SubmitCoachContractOffer(1, FreeCoach(60)->id, 1, 400, 0);
    EXPECT_FALSE(Store::CancelCoachContractOffer(withdrawn->id, 2));
    EXPECT_TRUE(Store::CancelCoachContractOffer(withdrawn->id, 1));
    // The cash is cut after the offers went in, so the bonus of 2000 meets a balance of 100 when
    // the offer is answered.
    Store::TeamSeasonFinance(1)->cashMillion = 100;
    RunMarketUntil(DateTime(2026, 4, 2));
    EXPECT_EQ(poor->reason, "계약 조건이 기대에 미치지 못했습니다.");
    EXPECT_EQ(unpaid->reason, "구단이 계약금을 지급할 수 없습니다.");
    EXPECT_EQ(withdrawn->status, kCoachOfferCancelled);

    const auto late = Store::SubmitCoachContractOffer(1, FreeCoach(60)->id, 1, 400, 0);
    // The post is filled between the offer and its answer, so the vacancy has to be checked again
    // on the day of the answer.
    Hire(1, kPost, 50);
    RunMarketUntil(DateTime(2026, 4, 3));
    EXPECT_EQ(late->reason, "해당 보직의 공석이 사라졌습니다.");
}

TEST_F(CoachMarket, AFifthAboveHisExpectationAlwaysConvincesACoach) {
    const StaffRef coach = FreeCoach(60);
    int refusalsBelow = 0;
    // Only the team id changes from round to round, so the mixed answers at 216 come from it. At
    // 217 nobody refuses.
    for (int teamId = 1; teamId <= 21; ++teamId) {
        CoachContractOfferRecord offer{
            .teamId = teamId, .contractYears = 1, .annualSalaryMillion = 217};
        EXPECT_TRUE(Store::CoachAcceptsOffer(*coach, offer));
        offer.annualSalaryMillion = 216;
        if (!Store::CoachAcceptsOffer(*coach, offer)) ++refusalsBelow;
    }
    EXPECT_EQ(refusalsBelow, 16);
}

TEST_F(CoachMarket, ADismissalCostsTheRestOfTheContract) {
    const StaffRef coach = Hire(1, kPost, 60);
    // A salary of 365 is one million a day, so the cost equals the days left: 243 from 1 April to
    // 30 November.
    coach->salary_million_krw = 365;
    coach->contract_until_year = 2026;
    EXPECT_FALSE(Store::DismissCoach(1, Hire(1, StaffRoles::kManager, 60)->id).dismissed);

    Store::TeamSeasonFinance(1)->cashMillion = 242;
    const CoachDismissal refused = Store::DismissCoach(1, coach->id);
    EXPECT_FALSE(refused.dismissed);
    EXPECT_EQ(refused.costMillion, 243);
    EXPECT_EQ(coach->team_id, 1);

    // One day later the cost is 242, exactly the cash at hand, and paying down to 0 is allowed.
    // The market is not run, so no club can hire him before the last check.
    Store::SetCurrentDate(DateTime(2026, 4, 2));
    EXPECT_TRUE(Store::DismissCoach(1, coach->id).dismissed);
    EXPECT_EQ(Store::TeamCashMillion(1), 0);
    EXPECT_EQ(Store::FreeAgentCoaches(), RefList<StaffData>{coach});
}

TEST_F(CoachMarket, ADismissalThatCostsNothingGoesThroughForAClubInDebt) {
    Store::TeamSeasonFinance(1)->cashMillion = -500;
    const StaffRef expiring = Hire(1, kPost, 60);
    // A contract that ended in 2025 leaves nothing to pay, and a cost of 0 must pass even when the
    // balance is negative.
    expiring->contract_until_year = 2025;
    const CoachDismissal dismissal = Store::DismissCoach(1, expiring->id);
    EXPECT_TRUE(dismissal.dismissed);
    EXPECT_EQ(dismissal.costMillion, 0);
    EXPECT_EQ(expiring->team_id, 0);
    EXPECT_EQ(Store::TeamCashMillion(1), -500);

    const StaffRef owed = Hire(1, kPost, 60);
    owed->salary_million_krw = 365;
    owed->contract_until_year = 2026;
    EXPECT_FALSE(Store::DismissCoach(1, owed->id).dismissed);
    EXPECT_EQ(owed->team_id, 1);
}

TEST_F(CoachMarket, ContractsEndInDecemberAndComputerClubsTakeTheAblest) {
    const StaffRef good = Hire(1, kPost, 74);
    const StaffRef best = Hire(1, kPost, 75);
    const StaffRef manager = Hire(1, StaffRoles::kManager, 90);
    good->contract_until_year = best->contract_until_year = manager->contract_until_year = 2026;
    Store::SetCurrentDate(DateTime(2026, 11, 30));
    RunMarketUntil(DateTime(2026, 12, 1));
    EXPECT_EQ(manager->team_id, 1);
    // The clubs choose in order of their ids, so the abler coach goes to the lower one. One point
    // of ability also separates a contract to 2028 from one to 2027.
    EXPECT_GT(best->team_id, 1);
    EXPECT_LT(best->team_id, good->team_id);
    EXPECT_EQ(best->contract_until_year, 2028);
    EXPECT_EQ(good->contract_until_year, 2027);

    // The day's offers are filed newest first, as each had gone in at the front when it was made.
    const RefList<CoachContractOfferRecord>& offers = Store::State().coachContractOffers;
    const auto placeOf = [&](const StaffRef& coach) {
        return IndexWhere(offers, [&](const auto& offer) { return offer->staffId == coach->id; });
    };
    // Without this check a coach with no offer, reported as a negative place, would pass the
    // comparison below.
    EXPECT_GE(placeOf(good), 0);
    EXPECT_LT(placeOf(good), placeOf(best));
}

}  // namespace
