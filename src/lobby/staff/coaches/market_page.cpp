/*
 * Runs the coach market: a status strip on top, the club's vacant posts on the left and free
 * agents for the selected post on the right. The selected role lives in CoachMarket and links the
 * two lists. Selecting or advertising a post updates that state and builds the page again, while
 * an offer hands the coach's id to OpenCoachOffer. ShowCoachMarket settles the selection before it
 * builds the cards, because the vacancy rows and the candidate list depend on it.
 */
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/lists.h"
#include "core/text.h"
#include "data/localization.h"
#include "data/staff_ability.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "lobby/staff/coaches/coach_kit.h"
#include "lobby/staff/coaches/coach_market_view.h"
#include "lobby/staff/staff_pages.h"
#include "office/coaches/staff_board.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

// The list is created under this name and SelectVacancy finds it by the same name, so both must
// use the constant.
constexpr char kVacancyList[] = "VacancyViewport";

// The columns stop at 0.79 to leave the right end of the row to the offer button, which starts at
// 0.82.
constexpr CoachColumn kName{"이름", 0.02f, 0.28f};
constexpr CoachColumn kAbility{"능력", 0.31f, 0.46f, ui::kCenter};
constexpr CoachColumn kAge{"나이", 0.49f, 0.58f, ui::kCenter};
constexpr CoachColumn kSalary{"희망 연봉", 0.61f, 0.79f, ui::kCenter};

// `top` is the distance from the card's upper edge; a card with a header strip needs a larger one.
void EmptyListHint(ui::Node card, std::string_view hint, float top) {
    Text(card, "Empty", hint, Plain(17, palette::kMuted, ui::kTopLeft))
        .Wrap()
        .LineHeight(1.5f)
        .TopStrip(top, 140, 40);
}

void BuildMarketStatus(ui::Node page) {
    const ui::Node card =
        Card(page, "CoachMarketStatus", palette::kGlassStrong).Anchor(0.025f, 0.81f, 0.975f, 0.96f);
    Text(card, "Title", "시장 현황", Bold(20, palette::kGood)).Anchor(0.015f, 0.55f, 0.12f, 0.92f);
    // Shows the message left by the last action, or a short guide while there is none. Reading
    // does not clear it, so it stays until another action replaces it.
    const std::string feedback =
        TextOr(CoachMarket().coachMarketFeedback,
               "공석 보직을 선택하고 구인 광고를 게시한 뒤 자유계약 코치에게 제안합니다.");
    FitText(card, "Body", feedback, Plain(17), 13).Anchor(0.12f, 0.55f, 0.72f, 0.92f);

    // Asks for one offer at most. Entry 0 is read only after the check for an empty list, both for
    // the colour and for the text.
    const auto newest = Store::RecentCoachContractOffers(SelectedTeamId(), 1);
    const bool accepted = !newest.empty() && newest[0]->status == kCoachOfferAccepted;
    const std::string latest =
        newest.empty() ? "최근 제안 없음"
                       : fmt::format("{} / {}", T(newest[0]->role), T(newest[0]->status));
    FitText(card, "Latest", latest,
            Bold(16, accepted ? palette::kGood : palette::kMuted, ui::kRight))
        .Anchor(0.72f, 0.55f, 0.985f, 0.92f);
    ActionButton(card, "Back", "코치진", ShowCoaches, Color::Bytes(28, 55, 47, 245), palette::kInk)
        .Anchor(0.87f, 0.14f, 0.985f, 0.48f);
}

// Copies the role into the shared state first, since the rebuild reads it from there. The scroll
// list is handed over as a lookup and not as a node, because showing the page again creates a new
// one.
void SelectVacancy(const std::string& role) {
    CoachMarket().selectedCoachMarketRole = role;
    ui::KeepScroll([] { return ContentRoot().Find(kVacancyList); }, ShowCoachMarket);
}

void VacancyRow(ui::Node slot, const CoachVacancyRecord& vacancy, int index) {
    // Compared by role name, so two vacancies for the same role would both be highlighted.
    const bool selected = vacancy.role == CoachMarket().selectedCoachMarketRole;
    const ui::Node row =
        slot.AddPanel("VacancyRow", selected ? Color::Bytes(29, 77, 58, 245) : CoachRowShade(index))
            .Rounded(kRowCorner);
    MakeButton(row, [role = vacancy.role] { SelectVacancy(role); });
    FitText(row, "Role", vacancy.role, Bold(16, selected ? palette::kGood : palette::kInk))
        .Anchor(0.035f, 0, 0.62f, 1);

    // Works on a copy of the vacancy as it was when the row was built. An advertised post is
    // merely selected; otherwise the advertisement is placed and its message stored before
    // SelectVacancy rebuilds the page, so the new button and status text appear at once.
    const auto advertise = [vacancy] {
        if (!vacancy.advertised)
            CoachMarket().coachMarketFeedback = AdvertiseCoachVacancy(vacancy.role).text;
        SelectVacancy(vacancy.role);
    };
    const ui::Node button = vacancy.advertised
                                ? ActionButton(row, "Advertise", "광고 중", advertise,
                                               Color::Bytes(32, 58, 52, 245), palette::kMuted)
                                : ActionButton(row, "Advertise", "구인 광고", advertise);
    button.Anchor(0.68f, 0.18f, 0.96f, 0.82f);
}

void BuildCoachVacancyList(ui::Node page, const std::vector<CoachVacancyRecord>& vacancies) {
    const ui::Node card =
        Card(page, "CoachVacancies", palette::kGlassStrong).Anchor(0.025f, 0.04f, 0.393f, 0.79f);
    SectionTitle(card, "코치 공석", fmt::format("{}개", Count(vacancies)));
    // This card has no column header, so the kit's top inset of 112 is replaced by 68 and the rows
    // move up into that space.
    CoachRows(card, kVacancyList, Count(vacancies), 62, [vacancies](ui::Node slot, int i) {
        VacancyRow(slot, vacancies[i], i);
    }).Inset(24, 18, 24, 68);
    if (vacancies.empty()) {
        EmptyListHint(
            card,
            "현재 공석이 없습니다.\n코치 상세에서 기존 코치를 해임하면 해당 보직이 공석이 됩니다.",
            84);
    }
}

void FreeAgentRow(ui::Node slot, const StaffData& coach, int index) {
    const ui::Node row = slot.AddPanel("FreeAgentRow", CoachRowShade(index)).Rounded(kRowCorner);
    CoachCell(row, kName, coach.name, 16).Name("Name");
    CoachAbilityDots(row, kAbility, CoachAIService::StaffAbility(coach));
    CoachCell(row, kAge, std::to_string(coach.age), 15);
    CoachCell(row, kSalary, StaffSalaryText(coach.salary_million_krw), 15);
    // Keeps just the id; OpenCoachOffer checks on the click whether the coach is still free.
    ActionButton(row, "Offer", "제안", [staffId = coach.id] {
        OpenCoachOffer(staffId);
    }).Anchor(0.82f, 0.18f, 0.97f, 0.82f);
}

void BuildFreeAgentCoachList(ui::Node page, const std::string& role) {
    // With no role selected the store is not asked at all and the list stays empty.
    const RefList<StaffData> pool =
        role.empty() ? RefList<StaffData>{} : Store::FreeAgentCoaches(role);
    const ui::Node card =
        Card(page, "CoachFreeAgents", palette::kGlassStrong).Anchor(0.405f, 0.04f, 0.975f, 0.79f);
    SectionTitle(card, role.empty() ? "자유계약 코치" : T(role) + T(" 후보"),
                 fmt::format("{}명", Count(pool)));
    CoachHeader(card, "FreeAgentHeader", {kName, kAbility, kAge, kSalary});
    CoachRows(card, "FreeAgentViewport", Count(pool), 66,
              [pool](ui::Node slot, int i) { FreeAgentRow(slot, *pool[i], i); });
    // The two hints tell apart why the list is empty: no post is selected, or the selected one has
    // no candidates. The offset of 130 clears the header strip, which ends at 106.
    if (pool.empty()) {
        EmptyListHint(card,
                      role.empty() ? "먼저 공석 보직을 선택하십시오."
                                   : "현재 해당 보직의 자유계약 코치가 없습니다.",
                      130);
    }
}

}  // namespace

void ShowCoachMarket() {
    const ui::Node page = BeginPage(page_id::kCoachMarket, "코치 시장",
                                    "공석 / 구인 광고 / 자유계약 코치 / 영입 제안");
    const std::vector<CoachVacancyRecord> vacancies = Store::CoachVacancies(SelectedTeamId());
    // A reference into the shared state, so the correction below also holds for later visits.
    std::string& role = CoachMarket().selectedCoachMarketRole;
    // Keeps the selection only while that role is still vacant. Once the post is filled, the first
    // remaining vacancy takes over, or an empty role if there is none.
    if (!Contains(Map(vacancies, &CoachVacancyRecord::role), role)) {
        role = vacancies.empty() ? "" : vacancies.front().role;
    }
    BuildMarketStatus(page);
    BuildCoachVacancyList(page, vacancies);
    BuildFreeAgentCoachList(page, role);
}

}  // namespace FreshLobbyRuntime
