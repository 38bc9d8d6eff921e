/*
 * Builds the manager's two views of the records room: the career so far, and the current contract
 * with its job offers. The career view reads the totals once and hands them to two cards, with a
 * list of honours below. The employment view lists pending offers, and answering one changes the
 * stored state and then shows the whole room again, so no row has to be updated in place.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "career/rollover/manager_review.h"
#include "core/lists.h"
#include "lobby/records/records_pages.h"
#include "lobby/records/room/records_kit.h"
#include "lobby/records/room/records_views.h"
#include "lobby/shell/kit/widgets.h"
#include "office/records/manager_career.h"
#include "season/clock.h"
#include "season/competition/team_records.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/money_text.h"
#include "season/staff/manager_profile.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

// The two limits cap the rows that are built, as these lists are plain columns without scrolling.
constexpr int kHonoursShown = 5;
constexpr int kJobOffersShown = 3;

void BuildCareerOverview(ui::Node view, const ManagerCareerTotals& career) {
    const ui::Node card =
        RecordsCard(view, "CareerOverview", {0, 0.48f, 0.34f, 0.52f}, "감독 프로필", GetTeamName());
    // The name is shown literally, with markup off, and shrinks from size 30 to 14 before it is
    // cut with an ellipsis.
    card.AddText("ManagerName", ManagerProfile::Name(), Bold(30))
        .Markup(false)
        .AutoSize(14, 30)
        .Ellipsis()
        .TopStrip(70, 50, kRecordsMargin);
    // AddRecordMetrics() insets its rows by another 72 from the top, so they start 62 + 72 = 134
    // below the card's top, clear of the name, which ends at 70 + 50 = 120.
    AddRecordMetrics(card.AddGroup("Figures").Inset(0, 0, 0, 62),
                     {{"감독한 구단", career.clubsManaged},
                      {"재임 기간", fmt::format("{}일", career.daysInOffice)},
                      {"정규리그 우승", career.regularSeasonTitles},
                      {"한국시리즈 우승", career.koreanSeriesTitles}});
}

// The winning percentage is given wins and losses only, so draws do not enter it here. With 650
// runs scored, 700 allowed and 80 errors, the fourth row reads "-50 / 80".
void BuildCareerTotals(ui::Node view, const ManagerCareerTotals& career) {
    AddRecordMetrics(
        RecordsCard(view, "CareerTotals", {0.34f, 0.48f, 0.66f, 0.52f}, "전체 경력 기록",
                    fmt::format("{}경기", career.Games())),
        {{"승 / 무 / 패", fmt::format("{} / {} / {}", career.wins, career.draws, career.losses)},
         {"승률", Store::WinPctText(career.wins, career.losses)},
         {"득점 / 실점", fmt::format("{} / {}", career.runsFor, career.runsAgainst)},
         {"득실차 / 실책",
          fmt::format("{} / {}", SignedNumber(career.runsFor - career.runsAgainst), career.errors)},
         {"보유 트로피", career.Trophies()}});
}

void AddRecordRow(ui::Node rows, const SeasonMilestoneRecord& honour, int index) {
    const ui::Node row = rows.AddPanel(fmt::format("RecordRow{}", index), RecordRowShade(index))
                             .Rounded(kRowCorner)
                             .Height(54);
    Text(row, "Year", fmt::format("{}년", honour.year), Bold(19, palette::kAccent))
        .Anchor(0, 0, 0.18f, 1)
        .Inset(20, 0, 0, 0);
    // Takes the width right of the year's 18 percent. Markup is off, so that a title is shown
    // exactly as it was recorded.
    FitText(row, "Title", honour.title, Bold(19))
        .Markup(false)
        .Anchor(0.18f, 0, 1, 1)
        .Inset(0, 0, 20, 0);
}

void BuildHonoursTimeline(ui::Node view) {
    const ui::Node card = RecordsCard(view, "HonoursTimeline", {0, 0, 1, 0.48f}, "명예의 전당",
                                      "감독 커리어 주요 순간");
    // Keeps at most five entries, in the order ManagerHonours() gives them. With none, the loop
    // below adds nothing and the card shows only the empty text.
    const RefList<SeasonMilestoneRecord> honours = Take(ManagerHonours(), kHonoursShown);
    if (honours.empty()) AddEmptyText(card, "아직 기록된 우승이 없습니다.");
    const ui::Node rows = CardBody(card).Column({.spacing = 8});
    for (int i = 0; i < Count(honours); ++i) AddRecordRow(rows, *honours[i], i);
}

void AddJobOfferRow(ui::Node rows, const JobOffer& offer, int index) {
    const ui::Node row =
        Tile(rows, fmt::format("ManagerOffer{}", index), palette::RowShade(index + 1)).Height(88);
    // The right inset of 320 keeps the text off the buttons: Decline covers 24 to 154 from the
    // right edge and Accept 166 to 296.
    FitText(row, "Body",
            fmt::format("{}  {}년 / 연봉 {}", GetTeamName(offer.teamId), offer.contractYears,
                        MoneyText(offer.annualSalaryMillion)),
            Bold(20))
        .Inset(24, 0, 320, 0);
    // Makes a click handler out of either store function. The handler carries its own copy of the
    // id, since `offer` belongs to a list that is gone once the view is built. The answer is given
    // first and the room shown afterwards, so that the new page reads the state the answer left
    // behind.
    const auto answer = [id = offer.id](bool (*give)(std::string_view)) {
        return [id, give] {
            give(id);
            ShowRecordsRoom();
        };
    };
    ActionButton(row, "Accept", "수락", answer(Store::AcceptManagerJobOffer),
                 Color::Bytes(32, 132, 88))
        .Pin(ui::kRight, {-166, 0}, {130, 48});
    ActionButton(row, "Decline", "거절", answer(Store::DeclineManagerJobOffer),
                 Color::Bytes(82, 68, 65))
        .Pin(ui::kRight, {-24, 0}, {130, 48});
}

}  // namespace

void BuildManagerCareerRecords(ui::Node view) {
    const ManagerCareerTotals career = ManagerCareerSoFar();
    BuildCareerOverview(view, career);
    BuildCareerTotals(view, career);
    BuildHonoursTimeline(view);
}

void BuildManagerEmploymentRecords(ui::Node view) {
    // Has to stay ahead of the Career() call, whose result fills the contract card.
    ManagerProfile::EnsureCareer(SelectedTeamId(), Store::CurrentDate());
    const CareerState& career = ManagerProfile::Career();
    AddInlineMetrics(RecordsCard(view, "ManagerEmploymentStatus", {0, 0.76f, 1, 0.24f}, "현재 계약",
                                 GetTeamName(career.currentTeamId)),
                     {{"이사회 신뢰도", career.boardConfidence},
                      {"감독 평판", career.reputation},
                      {"계약 만료", fmt::format("{}년", career.contractEndYear)}});

    // The subtitle counts all pending offers while the loop stops at three rows: five offers read
    // "5건" above the first three.
    const std::vector<JobOffer> offers = ManagerProfile::PendingJobOffers();
    const ui::Node card = RecordsCard(view, "ManagerJobOffers", {0, 0, 1, 0.76f}, "감독직 제안",
                                      fmt::format("{}건", offers.size()));
    if (offers.empty()) AddEmptyText(card, "현재 도착한 감독직 제안이 없습니다.");
    const ui::Node rows = CardBody(card).Column({.spacing = 10});
    for (int i = 0; i < Count(offers) && i < kJobOffersShown; ++i)
        AddJobOfferRow(rows, offers[i], i);
}

}  // namespace FreshLobbyRuntime
