/*
 * Runs the two ends of a coach's contract: making an offer to a free agent and dismissing an
 * employed coach. OpenCoachOffer fills the shared CoachMarket state with id, role and opening
 * terms, the offer page edits those terms in place, and submitting sends them and returns to the
 * market. The detail page stores the id in the same state, shows the contract facts and dismisses
 * on confirmation. Both pages look the coach up by id when they open and leave for another page if
 * he is not found.
 */
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

#include "career/finance/club_finance.h"
#include "core/text.h"
#include "data/localization.h"
#include "data/staff_ability.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "lobby/shell/popups.h"
#include "lobby/staff/coaches/coach_kit.h"
#include "lobby/staff/coaches/coach_market_view.h"
#include "lobby/staff/staff_pages.h"
#include "office/coaches/staff_board.h"
#include "season/lookups/club_lookups.h"

// The two ends of a coach's contract: the offer and the dismissal.
namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

// Describes one editable term as data. The member pointer says which field of the offer to read
// and write, so a single row builder serves them all; `text` turns the raw number into what the
// row shows.
struct TermRow {
    std::string_view label;
    int CoachOfferTerms::*term;
    CoachTermRange range;
    std::string (*text)(int value);
};

std::string YearsText(int years) {
    return fmt::format("{}{}", years, T("년"));
}

// Listed from top to bottom as drawn. A further entry also needs room on the offer page, whose row
// positions are computed from fixed steps.
constexpr TermRow kTermRows[] = {
    {"계약기간", &CoachOfferTerms::coachOfferYears, kCoachYearsRange, YearsText},
    {"연봉", &CoachOfferTerms::coachOfferSalaryMillion, kCoachSalaryRange, StaffAmountText},
    {"계약금", &CoachOfferTerms::coachOfferBonusMillion, kCoachBonusRange, StaffAmountText},
};

std::string NameAndRole(const StaffData& coach) {
    return fmt::format("{} / {}", coach.name, T(coach.role));
}

// The feedback has to be stored before the page is shown, because the market page reads it while
// building its status card.
void ReturnToMarket(std::string feedback) {
    CoachMarket().coachMarketFeedback = std::move(feedback);
    ShowCoachMarket();
}

ui::Node CoachOfferInfoRow(ui::Node card, const TermRow& line) {
    const ui::Node row =
        card.AddPanel("OfferTerm", Color::Bytes(17, 38, 33, 235)).Rounded(kRowCorner);
    Text(row, "Label", line.label, Bold(19, palette::kMuted)).Anchor(0.04f, 0, 0.35f, 1);
    const ui::Node value = Text(row, "Value", line.text(CoachMarket().terms.*line.term),
                                Bold(24, palette::kInk, ui::kCenter))
                               .Anchor(0.37f, 0, 0.70f, 1);
    // Both buttons share this step, which holds copies of the value node and the line. It writes
    // straight into the shared terms and then updates the one text, so the page needs no rebuild
    // and a later submit sees the new number.
    const auto step = [value, line](int direction) {
        int& term = CoachMarket().terms.*line.term;
        term = StepCoachTerm(term, line.range, direction);
        value.Text(line.text(term));
    };
    ActionButton(
        row, "Decrease", "-", [step] { step(-1); }, Color::Bytes(30, 55, 48, 245), palette::kInk,
        24)
        .Anchor(0.74f, 0.18f, 0.83f, 0.82f);
    ActionButton(
        row, "Increase", "+", [step] { step(1); }, palette::kActionGreen, kWhite, 24)
        .Anchor(0.86f, 0.18f, 0.95f, 0.82f);
    return row;
}

// The dismissal cost is asked for when the text is built, with the selected club and the coach's
// id; an empty end date shows as "-".
std::string ContractFactsText(const StaffData& coach) {
    return fmt::format(
        "연봉 {}\n계약 만료 {}\n해임 시 잔여 계약 비용 {}\n\n{}",
        StaffAmountText(coach.salary_million_krw), TextOr(StaffContractEndText(coach), "-"),
        StaffAmountText(Store::CoachDismissalCostMillion(SelectedTeamId(), coach.id)),
        T("해임하면 해당 보직은 즉시 공석이 되고 코치는 자유계약 시장으로 이동합니다."));
}

// The message is stored first, for the market page's status line. A refusal is raised as a notice
// after the coaches page has been built, so it belongs to that page; by then only the local
// outcome is used.
void Dismiss(const StaffData& coach) {
    const Notice outcome = DismissOwnCoach(coach);
    CoachMarket().coachMarketFeedback = outcome.text;
    ShowCoaches();
    if (outcome.refused) ShowNotice(outcome.text);
}

}  // namespace

// Looks the coach up before touching the selection, so a failed lookup leaves the id, role and
// terms as they were. The offer page takes no arguments, hence all three must be set before it is
// shown.
void OpenCoachOffer(int staffId) {
    const StaffRef coach = FreeAgentCoach(staffId);
    if (!coach) return ReturnToMarket("이미 다른 구단과 계약한 코치입니다.");
    CoachMarketView& market = CoachMarket();
    market.selectedCoachMarketStaffId = staffId;
    market.selectedCoachMarketRole = coach->role;
    market.terms = OpeningCoachOfferTerms(*coach);
    ShowCoachOfferPage();
}

void ShowCoachOfferPage() {
    // Looked up anew from the stored id, since he may have signed elsewhere in the meantime. The
    // reference can be null, so the subtitle tests it as well.
    const StaffRef coach = FreeAgentCoach(CoachMarket().selectedCoachMarketStaffId);
    const ui::Node page =
        BeginPage(page_id::kCoachOffer, "코치 영입 제안", coach ? NameAndRole(*coach) : "");
    if (!coach) return ReturnToMarket("선택한 코치를 자유계약 시장에서 찾을 수 없습니다.");

    const ui::Node card =
        Card(page, "CoachOfferPanel", palette::kGlassStrong).Anchor(0.15f, 0.1f, 0.85f, 0.92f);
    SectionTitle(card, coach->name,
                 fmt::format("{} / {}", T(coach->role), CoachAIService::StaffAbility(coach)));
    // The tops run 0.84, 0.67, 0.50, each row 0.13 high with 0.04 between. The last one ends at
    // 0.37, just above the cash text at 0.33.
    float top = 0.84f;
    for (const TermRow& line : kTermRows) {
        CoachOfferInfoRow(card, line).Anchor(0.08f, top - 0.13f, 0.92f, top);
        top -= 0.17f;
    }

    const std::string cash = fmt::format("구단 보유 현금 {}\n{}",
                                         StaffAmountText(Store::TeamCashMillion(SelectedTeamId())),
                                         T("제안 결과는 다음 날짜 진행 때 확정됩니다."));
    Text(card, "Cash", cash, Plain(17, palette::kMuted, ui::kTopLeft))
        .LineHeight(1.5f)
        .Anchor(0.08f, 0.2f, 0.92f, 0.33f);
    ActionButton(card, "Cancel", "취소", ShowCoachMarket, kCoachQuietButton, palette::kInk)
        .Anchor(0.63f, 0.08f, 0.76f, 0.17f);
    // The terms are read from the shared state on the click, not when the page is built, so the
    // steps made with the buttons are included.
    ActionButton(card, "Submit", "영입 제안", [coach] {
        ReturnToMarket(OfferCoachContract(*coach, CoachMarket().terms).text);
    }).Anchor(0.78f, 0.08f, 0.92f, 0.17f);
}

void ShowEmployedCoachDetail(int staffId) {
    // Stored before the lookup, so that ShowSelectedCoachDetail can open the same coach again
    // without an argument.
    CoachMarket().selectedCoachMarketStaffId = staffId;
    const StaffRef coach = EmployedCoach(staffId);
    if (!coach) return ShowCoaches();

    const ui::Node page =
        BeginPage(page_id::kEmployedCoachDetail, "코치 계약", NameAndRole(*coach));
    const ui::Node card =
        Card(page, "CoachContractDetail", palette::kGlassStrong).Anchor(0.18f, 0.3f, 0.82f, 0.84f);
    SectionTitle(
        card, coach->name,
        fmt::format("{} / 수행능력 {}", T(coach->role), CoachAIService::StaffAbility(coach)));
    Text(card, "Body", ContractFactsText(*coach), Plain(21, palette::kInk, ui::kTopLeft))
        .Wrap()
        .LineHeight(1.8f)
        .Anchor(0.08f, 0.26f, 0.92f, 0.78f);
    ActionButton(card, "Back", "돌아가기", ShowCoaches, kCoachQuietButton, palette::kInk)
        .Anchor(0.62f, 0.1f, 0.76f, 0.22f);
    ActionButton(
        card, "Dismiss", "해임 확정", [coach] { Dismiss(*coach); }, Color::Bytes(170, 60, 58, 245))
        .Anchor(0.78f, 0.1f, 0.92f, 0.22f);
}

void ShowSelectedCoachDetail() {
    // Offers write the same id field. If it holds someone the club does not employ, the call ends
    // on the coaches page.
    ShowEmployedCoachDetail(CoachMarket().selectedCoachMarketStaffId);
}

}  // namespace FreshLobbyRuntime
