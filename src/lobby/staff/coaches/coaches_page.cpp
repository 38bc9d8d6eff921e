/*
 * Draws the coaches landing page: a table of the club's staff above three clickable summary cards.
 * ShowCoaches counts the vacancies once and hands the number to the board and to the two market
 * cards, so they agree within one build. Table rows lead to a coach's contract page, while the
 * cards lead to the coach market or the duties page. The page keeps no state of its own and reads
 * the stores again each time it is shown.
 */
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "core/text.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/portrait.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "lobby/staff/coaches/coach_kit.h"
#include "lobby/staff/coaches/coach_market_view.h"
#include "lobby/staff/staff_pages.h"
#include "office/coaches/staff_board.h"
#include "season/lookups/club_lookups.h"
#include "season/staff/coach_duties.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

// Shares of the row's width with 0.02 left between neighbours, as from 0.28 to 0.30. Header and
// cells both use these constants, so a column is moved here and nowhere else.
constexpr CoachColumn kCoach{"코치", 0.02f, 0.28f};
constexpr CoachColumn kRole{"역할", 0.30f, 0.47f};
constexpr CoachColumn kAbility{"수행능력", 0.49f, 0.63f, ui::kCenter};
constexpr CoachColumn kAge{"나이", 0.65f, 0.70f, ui::kCenter};
constexpr CoachColumn kSalary{"급료", 0.72f, 0.84f, ui::kCenter};
constexpr CoachColumn kExpiry{"계약 만료", 0.86f, 0.98f};

// Builds one row from a copy of the staff record; the slot comes from the scroll list and the
// index only picks the shade.
void CoachRow(ui::Node slot, const CoachStaff& coach, int index) {
    const ui::Node row = Tile(slot, "CoachRow", CoachRowShade(index), kCoachEdge);
    // Id 0 marks the manager, who has no contract page to open: his row gets no button and his
    // portrait takes the club's colour.
    const bool isManager = coach.staffId == 0;
    // The click keeps the id and not the record, so the contract page looks the coach up afresh
    // and can cope with one who has left since.
    if (!isManager)
        MakeButton(row, [staffId = coach.staffId] { ShowEmployedCoachDetail(staffId); });

    const ui::Node person = row.AddGroup("Person").Anchor(kCoach.left, 0, kCoach.right, 1);
    Portrait(person, coach.name, isManager ? TeamColor(SelectedTeamId()) : Color::Bytes(38, 58, 52),
             0, 40);
    // The left inset of 54 keeps both text lines clear of the portrait; the name takes the upper
    // half and the country the lower one.
    FitText(person, "Name", coach.name, Bold(17)).Anchor(0, 0.45f, 1, 0.92f).Inset(54, 0, 0, 0);
    Text(person, "Country", coach.nationality, Plain(13, palette::kMuted))
        .Anchor(0, 0.08f, 1, 0.45f)
        .Inset(54, 0, 0, 0);
    CoachCell(row, kRole, coach.role, 18, CoachRoleColor(coach.role));
    CoachAbilityDots(row, kAbility, coach.ability);
    CoachCell(row, kAge, std::to_string(coach.age), 16);
    CoachCell(row, kSalary, coach.salary, 15);
    // An empty expiry shows a muted "not applicable" text, so the fallback does not read like a
    // real date.
    CoachCell(row, kExpiry, TextOr(coach.expires, "해당 없음"), 15,
              coach.expires.empty() ? palette::kMuted : palette::kInk);
}

void BuildStaffBoard(ui::Node page, int vacancies) {
    const ui::Node card =
        Card(page, "CoachStaffBoard", palette::kGlassStrong).Anchor(0.025f, 0.34f, 0.975f, 0.96f);
    SectionTitle(card, "스태프 보고서", fmt::format("공석 역할 {}개", vacancies));
    CoachHeader(card, "CoachHeader", {kCoach, kRole, kAbility, kAge, kSalary, kExpiry});
    // The row builder captures its own copy of this list, so it does not depend on the local
    // variable once the function has returned.
    const std::vector<CoachStaff> staff = CoachStaffList();
    CoachRows(card, "CoachStaffViewport", Count(staff), 60,
              [staff](ui::Node slot, int i) { CoachRow(slot, staff[i], i); });
}

/// A card under the board that leads on to another page.
ui::Node CoachSummaryCard(ui::Node page, std::string_view name, std::string_view title,
                          std::string_view value, std::string_view body, ui::Action open) {
    // The whole card is the click target. It is returned without a position, so the caller has to
    // anchor it and may add further texts.
    const ui::Node card = Card(page, name, palette::kGlassStrong).OnClick(std::move(open));
    // The parts are stacked by distance from the top: title 18 to 56, line at 66, value 86 to 138,
    // body from 154. Making one taller means shifting those below it.
    Text(card, "Title", title, Bold(20, palette::kGood)).TopStrip(18, 38, 24);
    card.AddPanel("Line", palette::kBorder).TopStrip(66, 1, 24);
    FitText(card, "Value", value, Bold(28), 18).TopStrip(86, 52, 24);
    Text(card, "Body", body, Plain(16, palette::kMuted, ui::kTopLeft))
        .Wrap()
        .LineHeight(1.5f)
        .Ellipsis()
        .Inset(24, 16, 24, 154);
    return card;
}

void CoachDatabaseCard(ui::Node page, int vacancies) {
    // No role is passed here, whereas the market page asks for one role at a time, so this count
    // can differ from the one shown there.
    const int freeAgents = Count(Store::FreeAgentCoaches());
    const ui::Node card =
        CoachSummaryCard(page, "CoachDatabase", "코치 시장", fmt::format("{}명", freeAgents),
                         fmt::format("자유계약 코치 {}명\n현재 공석 {}개 / 계약 제안 가능",
                                     freeAgents, vacancies),
                         ShowCoachMarket)
            .Anchor(0.025f, 0.04f, 0.595f, 0.32f);
    Text(card, "Sub", "자유계약 코치", Bold(14, palette::kMuted, ui::kRight))
        .Pin(ui::kTopRight, {-24, -18}, {300, 38});
    Text(card, "Open", "목록 열기", Bold(16, palette::kGood, ui::kRight))
        .Pin(ui::kBottomRight, {-24, 18}, {200, 38});
}

void DutyCard(ui::Node page) {
    // The second body line depends on this single duty; the two counts cover the duties as a
    // whole.
    const bool reportsArrive = CoachDutyService::IsDelegated(duty_key::kMatchReport);
    CoachSummaryCard(
        page, "CoachSummary1", "업무", fmt::format("직접 관리 {}", CoachDutyService::DirectCount()),
        fmt::format("코치진에게 위임 {}\n{}", CoachDutyService::DelegatedCount(),
                    reportsArrive ? "경기 분석 보고서 자동 수신" : "경기 분석 보고서 직접 관리"),
        ShowCoachDuties)
        .Anchor(0.607f, 0.04f, 0.785f, 0.32f);
}

void HiringCard(ui::Node page, int vacancies) {
    // Advertisements are counted for the selected club, apart from the vacancies: a post can be
    // vacant without being advertised.
    const int advertisements = Count(Store::ActiveCoachJobAdvertisements(SelectedTeamId()));
    CoachSummaryCard(page, "CoachSummary2", "코치 시장",
                     fmt::format("구인 광고 {}개", advertisements),
                     fmt::format("공석 {}개\n응답 대기 {}건", vacancies, PendingCoachOfferCount()),
                     ShowCoachMarket)
        .Anchor(0.797f, 0.04f, 0.975f, 0.32f);
}

}  // namespace

void ShowCoaches() {
    const ui::Node page =
        BeginPage(page_id::kCoaches, "코치진", "경기 분석 보고서 / 전술 제안 / 훈련 의견");
    const int vacancies = Count(Store::CoachVacancies(SelectedTeamId()));
    BuildStaffBoard(page, vacancies);
    CoachDatabaseCard(page, vacancies);
    DutyCard(page);
    HiringCard(page, vacancies);
}

}  // namespace FreshLobbyRuntime
