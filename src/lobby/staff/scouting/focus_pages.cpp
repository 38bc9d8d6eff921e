/*
 * Builds the focus list and the feedback page on one layout, a band of summary cards above a table
 * of players. Each page first processes what is pending, then fills the band and passes its
 * players and its own set of columns to CandidateList. The cells that show a scout's findings look
 * up the report by player id while they are drawn, and have a fallback for players without one.
 */
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

#include "core/lists.h"
#include "core/text.h"
#include "data/localization.h"
#include "lobby/news/scout_strips.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "lobby/staff/scouting/scout_filters.h"
#include "lobby/staff/scouting/scout_kit.h"
#include "lobby/staff/staff_pages.h"
#include "lobby/team/player_table.h"
#include "office/offers/answers/offer_answers.h"
#include "office/recruitment/recruitment_focus.h"
#include "office/scouting/scout_requests.h"
#include "office/scouting/scouting_state.h"

// The short list and the scouts' feedback: three cards over a table of candidates each.
namespace FreshLobbyRuntime {
namespace {

void FocusStatusCell(const PlayerCell& cell) {
    // The status arrives as display text in the current language, so the refusal constant has to
    // be translated before the two are compared. An empty status is shown as a dash.
    const std::string status = ScoutFocusStatusText(*cell.player);
    const ui::Node text = cell.Text(TextOr(status, "-"));
    if (status == T(offer_status::kRefused)) text.Bold().Tint(palette::kHomeLoss);
}

/// His ability as the scout saw it.
void ObservedDotsCell(const PlayerCell& cell) {
    // Without a report there are no observed dots, and the cell is filled by
    // ScoutedPerformanceCell instead.
    const Ref<ScoutReport> report = ScoutReportFor(cell.player->id);
    report ? AbilityDotsInCell(cell, report->playerDots) : ScoutedPerformanceCell(cell);
}

// Reads one text field of the player's report, chosen by a member pointer, so one helper serves
// several columns. With &ScoutReport::grade a report graded A gives "A", and a player without a
// report gives "-".
std::string Reported(const PlayerCell& cell, std::string ScoutReport::*field) {
    const Ref<ScoutReport> report = ScoutReportFor(cell.player->id);
    return report ? *report.*field : "-";
}

void GradeCell(const PlayerCell& cell) {
    const std::string grade = Reported(cell, &ScoutReport::grade);
    // The dash for a missing report goes through ScoutGradeColor as well, so that function has to
    // accept it.
    cell.Text(grade).Bold().Tint(ScoutGradeColor(grade));
}

/// A scout's recommendation runs to two sentences.
void ReasonCell(const PlayerCell& cell) {
    cell.Text(RecruitmentReasonText(*cell.player)).Wrap().MaxLines(2);
}

// The shares add up to 1. The reason gets a quarter of the width because it is the one column with
// wrapped text.
PlayerColumns FocusColumns() {
    return {
        {"상태", 0.13f, FocusStatusCell},
        {"선수", 0.16f, NameCell},
        {"팀", 0.15f, ClubCell},
        {"포지션", 0.10f, PositionCell},
        {"수행능력", 0.13f, ObservedDotsCell},
        {"등급", 0.08f, GradeCell},
        {"근거", 0.25f, ReasonCell},
    };
}

PlayerColumns FeedbackColumns() {
    // These shares add up to 1 too. The status is a fixed word here, as the page lists players who
    // have been scouted.
    return {
        {"상태", 0.13f, [](const PlayerCell& cell) { cell.Text("피드백"); }},
        {"선수", 0.24f, NameCell},
        {"팀", 0.18f, ClubCell},
        {"포지션", 0.10f, PositionCell},
        {"수행능력", 0.13f, ObservedDotsCell},
        {"등급", 0.08f, GradeCell},
        {"담당", 0.14f,
         [](const PlayerCell& cell) { cell.Text(Reported(cell, &ScoutReport::scoutName)); }},
    };
}

// The height of 174 belongs with the top inset of 190 in CandidateList, which leaves 16 between
// the band and the table card.
ui::Node SummaryBand(ui::Node page, std::string_view name) {
    return page.AddGroup(name).TopStrip(0, 174);
}

ui::Node CandidateList(ui::Node page, std::string_view name, RefList<PlayerData> players,
                       PlayerColumns columns) {
    const ui::Node card = Card(page, name, palette::kGlassStrong).Inset(0, 0, 0, 190);
    // The inset of 72 at the top keeps room for the section title, which the caller adds to the
    // returned card.
    BuildTable(card, "ScoutFocusTable", std::move(players), std::move(columns))
        .Inset(12, 12, 12, 72);
    return card;
}

// The card takes one of three columns, so the column must be 0 to 2. It is returned because the
// focus page puts its filter button on it.
ui::Node BuildScoutStatusCard(ui::Node band, int column, std::string_view icon,
                              std::string_view title, int value, std::string_view sub) {
    const ui::Node card =
        PlaceInBand(Card(band, "ScoutStatus", Color::Bytes(30, 52, 61, 238)), column, 3);
    // The icon is centred at 0.77, the middle of the title's 0.62 to 0.92. It runs from 22 to 50
    // across, and the title starts at 58.
    LobbySpriteIcon(card, "StatusIcon", icon)
        .Anchor({0, 0.77f})
        .Pivot(ui::kLeft)
        .At(22, 0)
        .Size(28, 28);
    Text(card, "Title", title, Bold(20, palette::kGood))
        .Anchor(0, 0.62f, 0.66f, 0.92f)
        .Inset(58, 0, 0, 0);
    Text(card, "Value", std::to_string(value), Bold(40))
        .Anchor(0, 0.14f, 0.42f, 0.58f)
        .Inset(22, 0, 0, 0);
    Text(card, "Sub", sub, Plain(16, palette::kMuted, ui::kRight))
        .Anchor(0.42f, 0.14f, 1, 0.58f)
        .Inset(0, 0, 22, 0);
    return card;
}

}  // namespace

void ShowScoutFocus() {
    // Both steps come before the candidates are fetched, so the list, the counts and the status
    // cells are all read after reports and offer answers have been dealt with.
    ProcessScoutReports();
    ProcessPendingOfferResponses();
    const ui::Node page =
        BeginPage(page_id::kScoutFocus, "영입 집중", "제안 / 관심 / 스카우터 추천");
    const RefList<PlayerData> candidates = RecruitmentFocusPlayers(ActiveScoutFilters());

    const ui::Node band = SummaryBand(page, "ScoutFocusSummary");
    const ui::Node focus = BuildScoutStatusCard(band, 0, "scout", "영입 집중", Count(candidates),
                                                "후보 / 제안 / 추천");
    ScoutFilterButton(focus, "FocusFilter").Pin(ui::kTopRight, {-22, -20}, {132, 40});
    BuildScoutStatusCard(band, 1, "contract", "제안", OutsideOfferCount(), "협상함 등록");
    BuildScoutStatusCard(band, 2, "scout", "탐색중", UnreportedScoutingCount(), "스카우터 확인");

    // The filters hold text as the user typed it, so their summary is escaped before it goes into
    // the title.
    SectionTitle(CandidateList(page, "ScoutFocusList", candidates, FocusColumns()),
                 "영입 후보 목록", ui::Escape(ScoutFilterSummaryText(ActiveScoutFilters())));
}

void ShowScoutFeedback() {
    ProcessScoutReports();
    const ui::Node page =
        BeginPage(page_id::kScoutFeedback, "영입 피드백", "스카우터 리포트 / 평가 / 추천");

    const ui::Node band = SummaryBand(page, "ScoutFeedbackSummary");
    // The first figure counts all reports and the other two only grades A and B, so they need not
    // add up to it.
    ScoutCard(band, 0, "리포트",
              fmt::format("{}건 도착\nA등급 {}명\nB등급 {}명", Count(Scouting().scoutReports),
                          ScoutReportCount("A"), ScoutReportCount("B")));
    ScoutCard(band, 1, "탐색중",
              fmt::format("{}명\n담당 스카우터 확인 중", Count(Scouting().pendingScoutRequests)));
    ScoutCard(band, 2, "최근 평가", ScoutFeedbackSummaryText());

    // Unlike the focus list, this one is requested without the active filters.
    SectionTitle(CandidateList(page, "ScoutFeedbackList", ScoutedPlayers(), FeedbackColumns()),
                 "스카우트 리포트", "뉴스에 등록된 평가");
}

}  // namespace FreshLobbyRuntime
