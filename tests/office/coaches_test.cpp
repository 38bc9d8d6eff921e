/*
 * Builds small staffs with Hire and reads them back through the coach lists, then feeds plain
 * numbers to the rounding and offer-term functions. A changed sort key or rounding rule shows up
 * here as another order or number.
 */
#include <gmock/gmock.h>

#include "core/lists.h"
#include "office/coaches/coach_hiring.h"
#include "office/coaches/staff_board.h"
#include "season/clock.h"
#include "season/staff/manager_profile.h"
#include "tests/office/support/bare_desk.h"

namespace FreshLobbyRuntime {
namespace {

using testing::ElementsAre;
using CoachesTest = BareDeskTest;

TEST_F(CoachesTest, TheBoardGoesByRoleAndTheLeagueTableByAbility) {
    for (const char* role : {"통역", "타격코치(보조)", "감독", "타격코치(메인)", "수석코치"})
        Hire(kUserClub, role, 99);
    // The two 타격코치 rows share a rank and keep the order of hiring, 보조 first.
    EXPECT_THAT(Map(CoachStaffList(), &CoachStaff::role),
                ElementsAre("감독", "수석코치", "타격코치(보조)", "타격코치(메인)", "통역"));

    const StaffRef farCoach = Hire(3, "투수코치", 70);
    const StaffRef nearCoach = Hire(kRivalClub, "투수코치", 70);
    const StaffRef manager = Hire(4, "감독", 70);
    const StaffRef best = Hire(4, "불펜코치", 80);
    // Ability decides first, then role, then club, so the rival club's coach leads club 3's though
    // he was hired later. The user's staff at 99 stays out of the pool.
    EXPECT_THAT(CoachDatabasePool(), ElementsAre(best, manager, nearCoach, farCoach));
}

TEST_F(CoachesTest, TheManagersRowTellsHisAgeByTheBirthDateHeGave) {
    EXPECT_EQ(CoachStaffList().front().age, 35);
    ManagerProfile::SetBirthDate("1984-03-12");
    SeasonSimulationStore::SetCurrentDate(DateTime(2031, 4, 1));
    EXPECT_EQ(CoachStaffList().front().age, 47);
}

TEST_F(CoachesTest, DotsAndSalariesAreRounded) {
    // The values fit ability / 20 with halves rounded to even and a floor of one dot: 30 gives 1.5
    // and so 2, 50 gives 2.5 and also 2.
    EXPECT_THAT(Map(std::vector{0, 30, 50, 75, 90, 100}, CoachAbilityDotCount),
                ElementsAre(1, 2, 2, 4, 4, 5));
    EXPECT_THAT(Map(std::vector{0, 99, 100, 150}, StaffSalaryText),
                ElementsAre("-", "연봉 9,900만 원", "연봉 1억 원", "연봉 1.5억 원"));
}

TEST_F(CoachesTest, OpeningTermsFollowTheLastSalaryAndStepBackWithinTheLimits) {
    // Last salary, offered salary, bonus. 150 plus a tenth is 165, which goes to the even ten,
    // 160; four tenths of that is 64, so 60.
    constexpr int kCases[][3] = {{150, 160, 60}, {50, 60, 20}, {25, 30, 10}, {1000, 1100, 440}};
    for (const auto& [last, salary, bonus] : kCases) {
        StaffData coach;
        coach.salary_million_krw = last;
        const CoachOfferTerms terms = OpeningCoachOfferTerms(coach);
        EXPECT_EQ(terms.coachOfferSalaryMillion, salary);
        EXPECT_EQ(terms.coachOfferBonusMillion, bonus);
    }
    // An opening offer may lie above the range: a step up then lands on its top, while a step down
    // moves by ten as usual.
    EXPECT_EQ(StepCoachTerm(1100, kCoachSalaryRange, 1), 1000);
    EXPECT_EQ(StepCoachTerm(1100, kCoachSalaryRange, -1), 1090);
    EXPECT_EQ(StepCoachTerm(30, kCoachSalaryRange, -1), 30);
}

}  // namespace
}  // namespace FreshLobbyRuntime
