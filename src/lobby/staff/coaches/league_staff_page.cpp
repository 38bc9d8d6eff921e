/*
 * Lists coaches from across the league in a read-only table built with the shared coach kit.
 * ShowCoachDatabase fetches the pool once, and the scroll list calls CoachDatabaseFullRow for a
 * slot and an index.
 */
#include <string>

#include "core/lists.h"
#include "data/staff_ability.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "lobby/staff/coaches/coach_kit.h"
#include "lobby/staff/staff_pages.h"
#include "office/coaches/staff_board.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

// Seven columns leave less room than on the coaches page: salary and contract touch at 0.93, so
// widening either means narrowing the other.
constexpr CoachColumn kName{"이름", 0.02f, 0.20f};
constexpr CoachColumn kClub{"구단", 0.22f, 0.40f};
constexpr CoachColumn kRole{"역할", 0.42f, 0.58f};
constexpr CoachColumn kAbility{"수행능력", 0.60f, 0.74f, ui::kCenter};
constexpr CoachColumn kAge{"나이", 0.76f, 0.82f, ui::kCenter};
constexpr CoachColumn kSalary{"급료", 0.83f, 0.93f, ui::kCenter};
constexpr CoachColumn kContract{"계약", 0.93f, 0.99f, ui::kCenter};

void CoachDatabaseFullRow(ui::Node slot, const StaffData& member, int index) {
    // The quiet shade goes with rows that have no button, as here.
    const ui::Node row =
        slot.AddPanel("CoachDatabaseFullRow", QuietCoachRowShade(index)).Rounded(kRowCorner);
    const int lastYear = member.contract_until_year;
    // CoachCell gives its nodes one common name; renaming sets the name, club and role cells
    // apart.
    CoachCell(row, kName, member.name, 16).Name("Name");
    CoachCell(row, kClub, GetTeamName(member.team_id), 15, palette::kMuted)
        .Name("Team")
        .Bold(false);
    CoachCell(row, kRole, member.role, 16, CoachRoleColor(member.role)).Name("Role");
    CoachAbilityDots(row, kAbility, CoachAIService::StaffAbility(member));
    CoachCell(row, kAge, std::to_string(member.age), 15);
    CoachCell(row, kSalary, StaffSalaryText(member.salary_million_krw), 15);
    // A final year of 0 or below is shown as "-"; 2027 would appear as it is.
    CoachCell(row, kContract, lastYear > 0 ? std::to_string(lastYear) : "-", 15);
}

}  // namespace

void ShowCoachDatabase() {
    const ui::Node page =
        BeginPage(page_id::kCoachDatabase, "스태프 데이터베이스", "리그 전체 코치 목록");
    const ui::Node card = Card(page, "CoachDatabasePanel", palette::kGlassStrong)
                              .Anchor(0.025f, 0.04f, 0.975f, 0.96f);
    SectionTitle(card, "스태프 데이터베이스", "다른 구단 코치");
    CoachHeader(card, "CoachDatabaseHeader",
                {kName, kClub, kRole, kAbility, kAge, kSalary, kContract});
    // Copied into the row builder, so the list it indexes is the one that was counted.
    const RefList<StaffData> pool = CoachDatabasePool();
    CoachRows(card, "CoachDatabaseViewport", Count(pool), 62,
              [pool](ui::Node slot, int i) { CoachDatabaseFullRow(slot, *pool[i], i); });
}

}  // namespace FreshLobbyRuntime
