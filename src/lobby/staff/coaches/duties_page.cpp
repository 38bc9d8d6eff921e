/*
 * Lets the user decide, duty by duty, whether the manager or the coaching staff handles it.
 * ShowCoachDuties attaches a DutyBoard to the card, BuildDutyList adds grouped rows with two
 * toggles each, and the toggles register themselves in that board. A click changes
 * CoachDutyService and then repaints the toggles and the summary from the service, so the page is
 * not rebuilt. The service holds the actual state; the board merely remembers which nodes to
 * update.
 */
#include <fmt/format.h>

#include <string_view>
#include <vector>

#include "core/lists.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "lobby/staff/coaches/coach_kit.h"
#include "lobby/staff/staff_pages.h"
#include "season/staff/coach_duties.h"

namespace FreshLobbyRuntime {
namespace {

// Pairs a duty's key with the sentence shown under its title.
struct DutyDescription {
    std::string_view key;
    std::string_view text;
};

// Found by key and not by position, so the order here need not follow the order of the duties.
constexpr DutyDescription kDescriptions[] = {
    {duty_key::kTrainingFirst, "1군 선수단의 주간 훈련 강도와 포지션 훈련을 담당합니다."},
    {duty_key::kTrainingFutures, "2군 및 유망주의 성장 계획을 담당합니다."},
    {duty_key::kTrainingRehab, "부상 복귀 선수의 회복 훈련과 출전 준비를 담당합니다."},
    {duty_key::kTradeIn, "상대 구단이 보낸 트레이드 제안의 검토와 1차 응답을 담당합니다."},
    {duty_key::kTradeOut, "우리 구단이 보낼 트레이드 후보와 제안 초안을 준비합니다."},
    {duty_key::kFaContract, "FA 선수 계약 제안의 조건 검토와 협상 초안을 담당합니다."},
    {duty_key::kRenewalContract, "우리 팀 선수의 연봉 및 계약기간 협상 초안을 담당합니다."},
    {duty_key::kDraftBoard, "스카우트 리포트를 바탕으로 라운드별 추천 명단을 정리합니다."},
    {duty_key::kDraftPick,
     "코치에게 위임하면 드래프트 당일 보드 기준으로 자동 지명하고, 감독 담당이면 뉴스에서 참여해 "
     "직접 지명합니다."},
    {duty_key::kExhibition, "시범 경기 라인업, 투수 운용, 테스트 포지션을 담당합니다."},
    {duty_key::kVacationLineup,
     "감독 부재 중 라인업과 선발 로테이션을 현재 전술에 맞춰 운영합니다."},
    {duty_key::kMatchReport,
     "우리 팀 경기 종료 후 승부처, 타선, 마운드, 컨디션 리포트를 작성합니다."},
    {duty_key::kMedicalFatigue,
     "피로가 쌓인 선수에게 휴식을 배정하고, 비시즌에는 선수단의 컨디션 회복을 관리합니다."},
    {duty_key::kMedicalReturn, "부상 복귀 선수의 훈련 재개 및 경기 출전 가능 여부를 검토합니다."},
};
// Compares the counts alone: a new duty without a text stops the build, but giving each entry the
// right key is up to whoever edits the table.
static_assert(Count(kDescriptions) == Count(CoachDutyService::kAllDuties));

/// One side of a duty's switch.
struct DutyToggle {
    // `delegates` tells which side the node stands for: true for the coaching staff, false for the
    // manager.
    ui::Node node;
    std::string_view key;
    bool delegates = false;
};

/// The parts of the page that follow the duties without a rebuild.
struct DutyBoard {
    // Filled while the rows are built, two entries per duty; the summary is set later by the page
    // itself.
    std::vector<DutyToggle> toggles;
    ui::Node summary;
};

// Repaints fill, outline and label together. The label is found by the child name "Text", which
// must stay the name CoachDutyToggle gives it.
void RefreshCoachDutyToggleVisual(ui::Node toggle, bool selected) {
    RecolorButton(toggle, selected ? palette::kActionGreen : Color::Bytes(22, 35, 34, 230))
        .Outline(selected ? palette::kGood : Color::Bytes(83, 124, 101, 130));
    toggle.Child("Text").Tint(selected ? kWhite : palette::kInk);
}

/// Every row, because taking back the last duty hands the default ones over again.
void RefreshDutyBoard(const DutyBoard& board) {
    for (const DutyToggle& toggle : board.toggles) {
        // A side is lit when its own value equals the service's answer. For a delegated duty the
        // coach side compares true with true and lights up, the manager side compares true with
        // false and goes dark, so exactly one of the pair is lit.
        RefreshCoachDutyToggleVisual(toggle.node,
                                     CoachDutyService::IsDelegated(toggle.key) == toggle.delegates);
    }
    board.summary.Text(fmt::format("{} 직접 관리   |   {} 코치진에게 위임",
                                   CoachDutyService::DirectCount(),
                                   CoachDutyService::DelegatedCount()));
}

// The click handler keeps a reference to `board`, so it must outlive this call and stay in place;
// a local board in the caller would leave the handler dangling.
ui::Node CoachDutyToggle(ui::Node row, DutyBoard& board, std::string_view key, bool delegates) {
    const ui::Node toggle = Tile(row, delegates ? "DutyToggleCoach" : "DutyToggleManager", kClear);
    Text(toggle, "Text", delegates ? "코치진" : "감독", Bold(15, palette::kInk, ui::kCenter));
    board.toggles.push_back({toggle, key, delegates});
    return toggle.OnClick([&board, key, delegates] {
        // The service is changed before the refresh, which reads the new state back from it.
        // Clicking the lit side sets the same value again.
        CoachDutyService::SetDelegated(key, delegates);
        RefreshDutyBoard(board);
    });
}

void CoachDutyRow(ui::Node list, DutyBoard& board, const CoachDuty& duty, int index) {
    const DutyDescription description = FirstWhere(
        kDescriptions, [&](const DutyDescription& entry) { return entry.key == duty.key; });
    const ui::Node row = list.AddPanel("CoachDutyRow", QuietCoachRowShade(index)).Height(60);
    Text(row, "Title", duty.label, Bold(17)).Anchor(0.035f, 0.47f, 0.76f, 0.92f);
    FitText(row, "Description", description.text, Plain(14, palette::kMuted))
        .Anchor(0.035f, 0.08f, 0.76f, 0.47f);
    CoachDutyToggle(row, board, duty.key, false).Anchor(0.795f, 0.18f, 0.88f, 0.82f);
    CoachDutyToggle(row, board, duty.key, true).Anchor(0.885f, 0.18f, 0.97f, 0.82f);
}

void BuildDutyList(ui::Node card, DutyBoard& board) {
    const ui::Node list =
        ui::MakeScrollView(card.AddGroup("CoachDutyViewport").Anchor(0.02f, 0.13f, 0.98f, 0.91f))
            .Content()
            .Column({.spacing = 5});
    // A header is added whenever the group differs from that of the duty before, so duties of one
    // group must stand next to each other in `kAllDuties`; a group split in two would get two
    // headers.
    std::string_view group;
    int groups = 0;
    int rowsInGroup = 0;
    for (const CoachDuty& duty : CoachDutyService::kAllDuties) {
        if (duty.group != group) {
            group = duty.group;
            // Row shades start over below each header, so the first row of a group has index 0.
            // Headers count separately and begin at 1, the odd shade.
            rowsInGroup = 0;
            const ui::Node header =
                Tile(list, "DutyGroupHeader", CoachRowShade(++groups), kCoachEdge).Height(50);
            Text(header, "Title", group, Bold(22)).Anchor(0.02f, 0, 0.6f, 1);
        }
        CoachDutyRow(list, board, duty, rowsInGroup++);
    }
}

}  // namespace

void ShowCoachDuties() {
    const ui::Node page = BeginPage(page_id::kCoachDuties, "코치진", "업무 위임 / 감독 직접 관리");
    const ui::Node card =
        Card(page, "CoachDutiesPanel", palette::kGlassStrong).Anchor(0.025f, 0.04f, 0.975f, 0.96f);
    SectionTitle(card, "업무", "감독이 직접 할지 코치진에게 맡길지 정합니다.");
    // The card owns the board, which ties its lifetime to the card whose toggles refer to it.
    DutyBoard& board = card.Attach<DutyBoard>();
    BuildDutyList(card, board);

    const ui::Node footer = Tile(card, "CoachDutyFooter", Color::Bytes(9, 22, 19, 245), kCoachEdge)
                                .Anchor(0.02f, 0.02f, 0.98f, 0.11f);
    board.summary = Text(footer, "Summary", "", Bold(22)).Anchor(0.02f, 0, 0.5f, 1);
    ActionButton(footer, "Back", "확인", ShowCoaches).Anchor(0.86f, 0.18f, 0.97f, 0.82f);
    // Comes last because it needs the registered toggles and the summary node. Until then the
    // toggles are clear and the summary is blank.
    RefreshDutyBoard(board);
}

}  // namespace FreshLobbyRuntime
