/*
 * Draws the medical centre as five cards, all filled from a single ReviewMedicalState result: the
 * injured, the season's trend, the players at risk, those coming back, and a last card that
 * depends on the selection. The selected patient and the list's scroll offset live in the page
 * state, outside the nodes. Clicking a patient stores his id and calls ShowMedicalCenter again,
 * which builds the page anew. SelectPatient has to run before the cards, because the list reads
 * the selection it settles.
 */
#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/lists.h"
#include "data/localization.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/page_state.h"
#include "lobby/shell/pages.h"
#include "lobby/team/medical/injury_chart.h"
#include "lobby/team/medical/medical_cells.h"
#include "lobby/team/team_pages.h"
#include "office/clubhouse/medical_overview.h"
#include "season/health/injury_names.h"
#include "season/lookups/club_lookups.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

// As many as fit under the header: the fourth row spans 0.155 down to 0.065 of the card, and a
// fifth would reach below its bottom edge.
constexpr int kRiskRows = 4;
constexpr float kSmallPortrait = 26.0f;
// For the issue text on the selected row, whose fill is green.
constexpr Color kRedOnGreen = Color::Bytes(255, 176, 164);

struct MedicalCenterState {
    int selectedMedicalPlayerId = 0;
    Vec2 listOffset{};  ///< Choosing a player must not scroll him out of sight.
};

struct Caption {
    std::string_view text;
    float left;  ///< As a share of a row.
};

// Returns a reference into the page state, so writing through it outlasts the nodes of the page.
MedicalCenterState& View() {
    return PageState<MedicalCenterState>();
}

std::string Headcount(int count) {
    return fmt::format("{}{}", count, T("명"));
}

Color RowColor(int index) {
    return index % 2 == 0 ? Color::Bytes(18, 38, 33, 230) : Color::Bytes(28, 48, 43, 230);
}

// `top` is the row's upper edge as a share of the card's height, counted from the bottom, so later
// rows pass smaller values.
ui::Node MedicalRow(ui::Node card, std::string_view name, int index, float top, float height) {
    return card.AddPanel(name, RowColor(index))
        .Rounded(kRowCorner)
        .Anchor(0.06f, top - height, 0.94f, top);
}

// `margin` must equal the side margin of the rows below, or the captions will not stand over their
// cells: 0.06 goes with MedicalRow, 0.04 with the injured list.
void MedicalTableHeader(ui::Node card, float top, float margin,
                        std::initializer_list<Caption> captions) {
    const ui::Node header =
        card.AddGroup("MedicalHeader").Anchor(margin, top - 0.055f, 1.0f - margin, top);
    for (const Caption& caption : captions) {
        // Each caption stretches to the header's right end, so only its left share has to match a
        // column.
        Text(header, "Header", caption.text, Bold(13, palette::kMuted))
            .Anchor(caption.left, 0, 1, 1);
    }
}

// The place within the card is fixed, so the block sits at the same height in the three cards that
// use it, and their tables have to begin below 0.58.
void MedicalMetricBlock(ui::Node card, std::string_view label, std::string_view value,
                        std::string_view note, Color accent) {
    const ui::Node block =
        Tile(card, "MedicalMetricBlock", Color::Bytes(9, 26, 22, 205), accent.WithAlpha(0.51f))
            .Anchor(0.06f, 0.58f, 0.94f, 0.82f);
    block.AddPanel("Accent", accent).Rounded(3).Anchor(0, 0, 0.018f, 1);
    FitText(block, "MetricLabel", label, Bold(13, palette::kMuted))
        .Anchor(0.06f, 0.68f, 0.96f, 0.94f);
    FitText(block, "MetricValue", value, Bold(26), 18).Anchor(0.06f, 0.28f, 0.96f, 0.7f);
    FitText(block, "MetricNote", note, Plain(12, palette::kMuted))
        .Anchor(0.06f, 0.06f, 0.96f, 0.3f);
}

void MedicalPlayerRow(ui::Node slot, const Patient& patient, int index) {
    // Copied for the click handler, which runs when `patient` may no longer exist.
    const int id = patient.player->id;
    const bool selected = id == View().selectedMedicalPlayerId;
    const Color fill = selected ? Color::Bytes(42, 95, 70, 238) : RowColor(index);
    const ui::Node row =
        MakeButton(slot.AddPanel("MedicalPlayerRow", fill).Rounded(kRowCorner), [id] {
            // Stored before the page is rebuilt, since SelectPatient looks for this id.
            View().selectedMedicalPlayerId = id;
            ShowMedicalCenter();
        });
    MedicalNameCell(row, *patient.player, 0.36f, 36);
    // The cells' shares, 0.36 and 0.74, repeat those of the captions in MedicalCurrentPanel;
    // change them together.
    MedicalTextCell(row, MedicalIssueText(patient), 0.36f, 0.74f,
                    selected ? kRedOnGreen : palette::kWarningRed);
    MedicalTextCell(row, MedicalReturnText(patient), 0.74f, 1, palette::kInk);
}

void MedicalCurrentPanel(ui::Node card, const std::vector<Patient>& injured) {
    SectionTitle(card, "부상자 명단", "현재 관리 대상");
    Text(card, "Headline", T("부상 ") + Headcount(Count(injured)), Bold(28))
        .Anchor(0.04f, 0.71f, 0.96f, 0.83f);
    Text(card, "Note",
         injured.empty() ? "현재 경기 출전 불가 부상자는 없습니다."
                         : "현재 경기 출전이 제한된 선수입니다.",
         Plain(14, palette::kMuted))
        .Anchor(0.04f, 0.64f, 0.96f, 0.71f);
    MedicalTableHeader(card, 0.6f, 0.04f, {{"선수", 0.02f}, {"상태", 0.36f}, {"복귀/관리", 0.74f}});

    const ui::Node list = card.AddGroup("InjuryListViewport").Anchor(0.04f, 0.06f, 0.96f, 0.53f);
    // With nobody injured, a message fills the list's place and no scroll view is made.
    if (injured.empty()) {
        Text(list, "Empty", "등록된 부상자 없음", Bold(18, palette::kInk, ui::kCenter));
        return;
    }
    // The row builder keeps its own copy of `injured`, because the overview it comes from is local
    // to ShowMedicalCenter.
    ui::MakeScrollView(list)
        .Rows(Count(injured), 52, 6,
              [injured](ui::Node slot, int i) { MedicalPlayerRow(slot, injured[i], i); })
        .Offset(View().listOffset)
        .OnScroll([](Vec2 offset) { View().listOffset = offset; });
}

void MedicalSeasonPanel(ui::Node card, const MedicalOverview& overview) {
    SectionTitle(card, "시즌 총 정리", "부상 추이");
    MedicalMetricBlock(card, "현재 부상 관리", Headcount(Count(overview.injured)),
                       T("고위험 관찰 ") + Headcount(overview.highRiskCount), palette::kGood);
    InjuryChart(card, overview.trend).Anchor(0.06f, 0.06f, 0.94f, 0.54f);
}

void MedicalRiskPanel(ui::Node card, const std::vector<PlayerRisk>& watchList) {
    // The whole card acts as a button that opens the risk assessment page.
    card.OnClick(ShowMedicalRiskAssessment);
    SectionTitle(card, "위험 평가", "피로 / 컨디션");
    MedicalMetricBlock(card, "관찰 대상", watchList.empty() ? "없음" : Headcount(Count(watchList)),
                       "피로 / 컨디션 / 부상 이력 기준", Color::Bytes(224, 178, 77));
    MedicalTableHeader(card, 0.54f, 0.06f, {{"선수", 0.03f}, {"부상 위험", 0.76f}});
    // The block above counts the whole watch list, while the rows stop at kRiskRows: seven players
    // read as 7 there and four are listed here.
    for (int i = 0; i < std::min(Count(watchList), kRiskRows); ++i) {
        // Rows are 0.09 high and 0.105 apart, which leaves a gap of 0.015. The first spans 0.47 to
        // 0.38, the second 0.365 to 0.275.
        const ui::Node row = MedicalRow(card, "MedicalRiskRow", i, 0.47f - 0.105f * i, 0.09f);
        MedicalNameCell(row, *watchList[i].player, 0.68f, kSmallPortrait);
        MedicalBadge(row, watchList[i].risk, 0.73f, 0.96f);
    }
}

void MedicalReturnPanel(ui::Node card, const MedicalOverview& overview) {
    SectionTitle(card, "복귀 예정", "재활 / 테스트");
    // Counted over all the injured, not over the rows below, so the number and the rows need not
    // agree.
    MedicalMetricBlock(card, "복귀 임박",
                       Headcount(CountIf(overview.injured, &Patient::IsDueBackSoon)),
                       "10일 이내 복귀 예정", palette::kGood);
    MedicalTableHeader(card, 0.54f, 0.06f, {{"선수", 0.03f}, {"복귀 예정", 0.62f}});
    if (overview.returning.empty()) {
        Text(card, "Empty", "복귀 예정자가 없습니다.", Bold(15, palette::kMuted, ui::kCenter))
            .Anchor(0.06f, 0.33f, 0.94f, 0.43f);
    }
    // There is no limit here as there is in the risk panel, yet the rows have the same height and
    // spacing. `returning` must therefore come with at most four entries to stay inside the card.
    for (int i = 0; i < Count(overview.returning); ++i) {
        const Patient& patient = overview.returning[i];
        const ui::Node row = MedicalRow(card, "MedicalReturnRow", i, 0.47f - 0.105f * i, 0.09f);
        MedicalNameCell(row, *patient.player, 0.62f, kSmallPortrait);
        MedicalTextCell(row, MedicalReturnText(patient), 0.62f, 1,
                        patient.IsDueBackSoon() ? palette::kGood : palette::kMuted);
    }
}

// Needs a patient whose player and injury are both set, as both are dereferenced without a check.
void MedicalInjuryDetailPanel(ui::Node card, const Patient& patient) {
    SectionTitle(card, "상세 리포트", "복귀 / 재활 계획");
    FitText(card, "PlayerName",
            fmt::format("{} / {}", patient.player->name, patient.player->position), Bold(20))
        .Anchor(0.06f, 0.71f, 0.94f, 0.82f);

    const ui::Node box =
        Tile(card, "InjuryDetailBox", Color::Bytes(12, 30, 26, 210), palette::kWarningRed)
            .Anchor(0.06f, 0.47f, 0.94f, 0.69f);
    const std::string severity =
        SeasonSimulationStore::LocalizedInjurySeverity(patient.injury->severity);
    FitText(box, "Text", fmt::format("{} / {}", MedicalIssueText(patient), severity), Bold(16))
        .Anchor(0.04f, 0.48f, 0.96f, 0.9f);
    FitText(box, "ReturnDate", MedicalReturnDetailText(patient), Plain(13, palette::kMuted))
        .Anchor(0.04f, 0.12f, 0.96f, 0.48f);

    // Looked up once for both uses, so the name shown and the recovery plan rest on the same
    // coach.
    const StaffRef coach = MedicalRehabCoach(SelectedTeamId());
    FitText(card, "RehabCoach", T("재활 담당: ") + MedicalStaffText(coach),
            Bold(14, palette::kGood))
        .Anchor(0.06f, 0.36f, 0.94f, 0.44f);
    // The plan may vary in length: it wraps, and is cut with an ellipsis after five lines.
    Text(card, "RecoveryPlan", MedicalRecoveryPlan(patient, coach),
         Plain(13, palette::kMuted, ui::kTopLeft))
        .Wrap()
        .LineHeight(1.55f)
        .MaxLines(5)
        .Ellipsis()
        .Anchor(0.06f, 0.04f, 0.94f, 0.34f);
}

void MedicalPlayerSummaryPanel(ui::Node card, const std::vector<PlayerRisk>& watchList) {
    SectionTitle(card, "선수 요약", "출전 결정");
    MedicalTableHeader(card, 0.8f, 0.06f, {{"선수", 0.03f}, {"% 결정", 0.8f}});
    // Draws the whole watch list. Five rows fit, the fifth spanning 0.202 to 0.087 of the card; a
    // sixth would run past the bottom edge.
    for (int i = 0; i < Count(watchList); ++i) {
        const ui::Node row = MedicalRow(card, "MedicalDecisionRow", i, 0.73f - 0.132f * i, 0.115f);
        MedicalNameCell(row, *watchList[i].player, 0.68f, kSmallPortrait);
        const ui::Node meter =
            Circle(row, "DecisionMeter", Color::Bytes(72, 86, 82)).Anchor(0.78f, 0.1f, 0.94f, 0.9f);
        Text(meter, "Value", std::to_string(PlayingDecision(watchList[i].risk)),
             Bold(13, kWhite, ui::kCenter));
    }
}

/// The first patient takes over from a selected player who is fit again. Null when nobody is hurt.
const Patient* SelectPatient(const std::vector<Patient>& injured) {
    // The result points into `injured`, so that vector must outlive it and stay unchanged.
    const Patient* selected = FindWhere(injured, [](const Patient& patient) {
        return patient.player->id == View().selectedMedicalPlayerId;
    });
    if (selected) return selected;
    // Clears the scroll offset along with the id, so the list opens at the top, where the new
    // selection stands. On a first visit the id is 0, which leads here as well.
    View() = {};
    // The id stays 0 in this case, and the caller shows the player summary instead of a report.
    if (injured.empty()) return nullptr;
    View().selectedMedicalPlayerId = injured.front().player->id;
    return &injured.front();
}

}  // namespace

void ShowMedicalCenter() {
    const ui::Node page =
        BeginPage(page_id::kMedicalCenter, "메디컬 센터", "부상자 명단 / 피로도 / 복귀 관리");
    // Kept in a local for the whole function, because `selected` points into its list of injured.
    const MedicalOverview overview = ReviewMedicalState();
    // Comes before the cards: the list colours the selected row and takes its offset from the
    // state that this call may reset.
    const Patient* selected = SelectPatient(overview.injured);

    const auto card = [page](std::string_view name) {
        return Card(page, name, palette::kGlassStrong);
    };
    MedicalCurrentPanel(card("MedicalCurrentInjuries").Anchor(0.025f, 0.5f, 0.66f, 0.96f),
                        overview.injured);
    MedicalSeasonPanel(card("MedicalSeasonSummary").Anchor(0.68f, 0.5f, 0.975f, 0.96f), overview);
    MedicalRiskPanel(card("MedicalRisk").Anchor(0.025f, 0.04f, 0.33f, 0.46f), overview.watchList);
    MedicalReturnPanel(card("MedicalReturn").Anchor(0.35f, 0.04f, 0.66f, 0.46f), overview);
    // One place for two cards: the report on the selected patient, or the watch list's playing
    // decisions when nobody is injured.
    const ui::Node summary = card("MedicalPlayerSummary").Anchor(0.68f, 0.04f, 0.975f, 0.46f);
    if (selected) {
        MedicalInjuryDetailPanel(summary, *selected);
    } else {
        MedicalPlayerSummaryPanel(summary, overview.watchList);
    }
}

}  // namespace FreshLobbyRuntime
