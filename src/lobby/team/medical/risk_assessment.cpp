/*
 * Draws the page of players at one level of injury risk: a strip of tabs above a table with one
 * row a player. The chosen band lives in the page state, so a click on a tab stores its band and
 * calls the page function again, which rebuilds tabs, header and rows from that state. The list
 * arrives already filtered for the band. Captions and cells take their places from one shared
 * table of widths, which keeps them in line.
 */
#include <vector>

#include "core/lists.h"
#include "lobby/shell/kit/tables.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/page_state.h"
#include "lobby/shell/pages.h"
#include "lobby/team/medical/medical_cells.h"
#include "lobby/team/team_pages.h"
#include "office/clubhouse/injury_risk.h"
#include "season/health/condition.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

struct RiskAssessmentState {
    RiskBand band = RiskBand::Low;
};

/// In the order of `RiskBand`.
constexpr std::string_view kBandTabs[] = {"부상 위험 매우 높음", "부상 위험 높음", "부상 위험 증가",
                                          "부상 위험 보통", "부상 위험 낮음"};

// The enumerators index `kCaptions` and `kWidths`, so a column added or moved here has to be added
// or moved in both arrays as well.
enum Column { kName, kWorkload, kTrainingLoad, kFragility, kFatigue, kCondition, kForm, kMainRisk };

constexpr std::string_view kCaptions[] = {"선수",   "경기 소화량", "훈련량", "부상당하기 쉬운 정도",
                                          "피로도", "컨디션",      "경기력", "주요 위험 요인"};
// The shares add up to 0.985, just under a full row.
constexpr float kWidths[] = {0.3f, 0.105f, 0.09f, 0.15f, 0.07f, 0.075f, 0.075f, 0.12f};

void MedicalRiskTab(ui::Node card, int index) {
    const auto band = static_cast<RiskBand>(index);
    const bool selected = band == PageState<RiskAssessmentState>().band;
    // Each tab is 0.15 wide and starts 0.155 after the one before, which leaves a gap of 0.005.
    // The last, index 4, runs from 0.735 to 0.885.
    const float left = 0.115f + 0.155f * index;
    const ui::Node tab = FitText(card, "RiskTab", kBandTabs[index],
                                 Bold(17, selected ? palette::kInk : palette::kMuted, ui::kCenter))
                             .Anchor(left, 0.878f, left + 0.15f, 0.936f);
    MakeCellButton(tab, [band] {
        // The band has to be stored before the page is shown again, because the page reads it to
        // mark the tab and to pick the players.
        PageState<RiskAssessmentState>().band = band;
        ShowMedicalRiskAssessment();
    });
    if (!selected) return;
    card.AddPanel("RiskTabLine", palette::kInk).Anchor(left + 0.01f, 0.868f, left + 0.14f, 0.872f);
}

void MedicalRiskAssessmentHeader(ui::Node table) {
    const ui::Node header = table.AddGroup("RiskTableHeader").Anchor(0.015f, 0.9f, 0.985f, 0.98f);
    for (int column = 0; column < Count(kCaptions); ++column) {
        const ui::Node caption =
            Cell(header, kCaptions[column], column, kWidths, true).Tint(palette::kMuted);
        if (column == kName) caption.Align(ui::kLeft).Inset(80, 0, 0, 0);
    }
}

void WordCell(ui::Node row, Column column, std::string_view word, Color color) {
    Cell(row, word, column, kWidths).Bold().Tint(color);
}

void MedicalIconCell(ui::Node row, Column column, Trend trend) {
    // Both arrays are indexed by the trend's own number: 0 is a red down arrow, 1 an orange dash,
    // 2 an up arrow. `Trend` must keep to these three values, as a fourth would read past the end.
    constexpr std::string_view kArrows[] = {"↓", "-", "↑"};
    constexpr Color kColors[] = {palette::kWarningRed, kRiskOrange, palette::kGood};
    const int look = static_cast<int>(trend);
    Text(ColumnBox(row, column, kWidths), "Icon", kArrows[look],
         Bold(22, kColors[look], ui::kCenter));
}

// Training load, fragility, fatigue and the badge all come from the one risk figure; condition and
// form are read from the player. The record must carry a player, as it is dereferenced at once.
void MedicalRiskAssessmentRow(ui::Node slot, const PlayerRisk& assessed, int index) {
    const PlayerData& player = *assessed.player;
    const float risk = assessed.risk;
    const Color shade =
        index % 2 == 0 ? Color::Bytes(10, 24, 21, 215) : Color::Bytes(14, 30, 27, 215);
    const ui::Node row = slot.AddPanel("RiskAssessmentRow", shade).Rounded(kRowCorner);
    MedicalNameCell(row, player, kWidths[kName], 44);
    WordCell(row, kWorkload, WorkloadLabel(assessed),
             HasHeavyWorkload(assessed) ? kRiskOrange : palette::kGood);
    WordCell(row, kTrainingLoad, TrainingLoadLabel(risk), palette::kInk);
    WordCell(row, kFragility, FragilityLabel(risk), MedicalRiskColor(risk));
    // The risk is turned round first so that a high risk counts as a low figure: a risk of 70 is
    // passed on as 30, next to the mark of 55.
    MedicalIconCell(row, kFatigue, MedicalTrend(100.0f - risk, 55.0f));
    MedicalIconCell(row, kCondition, MedicalTrend(EffectiveCondition(player), 70.0f));
    MedicalIconCell(row, kForm, MedicalTrend(player.GetCurrentOverallRating(), 70.0f));
    MedicalBadge(ColumnBox(row, kMainRisk, kWidths), risk, 0.2f, 0.8f);
}

}  // namespace

void ShowMedicalRiskAssessment() {
    const ui::Node page = BeginPage(page_id::kMedicalRiskAssessment, "메디컬 센터", "위험 평가");
    const ui::Node card = Card(page, "MedicalRiskAssessment", palette::kGlassStrong)
                              .Anchor(0.012f, 0.025f, 0.988f, 0.975f);
    for (int i = 0; i < Count(kBandTabs); ++i) MedicalRiskTab(card, i);

    const ui::Node table = Well(card, "RiskTable").Anchor(0.025f, 0.055f, 0.975f, 0.825f);
    MedicalRiskAssessmentHeader(table);
    const ui::Node list = table.AddGroup("RiskTableViewport").Anchor(0.015f, 0.025f, 0.985f, 0.89f);
    const std::vector<PlayerRisk> players =
        MedicalRiskFilteredPlayers(PageState<RiskAssessmentState>().band);
    // The tabs and the header are already built by now, so an empty band still lets the user move
    // to another one.
    if (players.empty()) {
        Text(list, "Empty", "해당 위험도 선수 없음", Bold(20, palette::kInk, ui::kCenter));
        return;
    }
    // The row builder keeps its own copy of the list, because the local vector ends with this
    // function.
    ui::MakeScrollView(list).Rows(Count(players), 68, 8, [players](ui::Node slot, int i) {
        MedicalRiskAssessmentRow(slot, players[i], i);
    });
}

}  // namespace FreshLobbyRuntime
