/*
 * Builds the dialog in which the player sets the return date and the policies for a vacation, then
 * starts it. The choices live in the shared Vacation and VacationLineup state, not in the nodes:
 * each press writes there and BuildOptions redraws all the rows from it. Confirming reads the
 * return option from the same state, so the rows need not be asked for anything. Cancelling closes
 * the dialog but does not undo choices already made.
 */
#include "lobby/shell/day/vacation_options.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/lineup/lineup_state.h"
#include "lobby/shell/day/vacation_start.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/popups.h"
#include "office/day/vacation.h"
#include "ui/sketch.h"

namespace FreshLobbyRuntime {
namespace {

using enum VacationTransferPolicy;

// Declared early because the rows rebuild the form that builds them.
void BuildOptions(ui::Node form);

ui::Node PlaceLine(ui::Node node, float y, float left = 0.07f, float right = 0.93f) {
    // Each line is 0.056 of the form high. Neighbouring options are placed 0.058 apart, which
    // leaves a sliver between them.
    return node.Anchor(left, y, right, y + 0.056f);
}

void Heading(ui::Node form, std::string_view name, std::string_view title, float y) {
    PlaceLine(Text(form, name, title, Bold(17, palette::kGood)), y);
}

/// A change shows at once in every row, as some of them share a flag.
ui::Node OptionRow(ui::Node form, std::string_view name, std::string_view label, bool on, float y,
                   ui::Action change) {
    const ui::Node row =
        PlaceLine(form.AddGroup(name), y, 0.09f).OnClick([form, change = std::move(change)] {
            // The state must change before the rebuild, which reads it to decide which rows are
            // lit.
            change();
            BuildOptions(form);
        });
    Text(row, "Label", label, Plain(16, on ? palette::kInk : palette::kMuted)).Inset(36, 0, 0, 0);
    return row;
}

void RadioRow(ui::Node form, std::string_view label, bool releaseOnly,
              VacationTransferPolicy policy, float y) {
    // A radio row stands for a pair of values and is lit only if both match. The rows for refusing
    // trades and for refusing all offers share the policy Reject and differ only in the
    // release-only flag.
    const bool on = Vacation().vacationAllowReleaseOnly == releaseOnly &&
                    Vacation().vacationTransferPolicy == policy;
    const ui::Node row = OptionRow(form, "VacationRadio", label, on, y, [=] {
        Vacation().vacationAllowReleaseOnly = releaseOnly;
        Vacation().vacationTransferPolicy = policy;
    });
    const ui::Node ring =
        Circle(row, "RadioRing", palette::kSearchBoxFill).Pin(ui::kLeft, {}, {22, 22});
    Circle(ring.Outline(on ? palette::kGood : palette::kMuted), "RadioMark",
           on ? palette::kGood : kClear)
        .Inset(5);
}

// The flag is held by reference in the click handler, so it must outlive the form, as a member of
// the shared state does and a local variable would not.
void CheckRow(ui::Node form, std::string_view label, bool& flag, float y) {
    const ui::Node row = OptionRow(form, "VacationCheck", label, flag, y, [&flag] {
        flag = !flag;
        // Release-only goes with Reject, as no radio row stands for it with another policy. If the
        // asking price was accepted and release-only is ticked, the policy becomes Reject and the
        // third radio row lights up; unticking it leaves Reject, which lights the first.
        if (Vacation().vacationAllowReleaseOnly) Vacation().vacationTransferPolicy = Reject;
    });
    const ui::Node box = Tile(row, "CheckBox", flag ? palette::kGood : palette::kSearchBoxFill,
                              flag ? palette::kGood : palette::kMuted)
                             .Pin(ui::kLeft, {}, {22, 22});
    if (!flag) return;
    box.AddGroup("Check").Draw([](ui::Sketch& sketch) {
        sketch.Line({5, 11}, {9.5f, 6.5f}, palette::kOnAccent, 2.5f);
        sketch.Line({9, 6.5f}, {17, 16}, palette::kOnAccent, 2.5f);
    });
}

void OpenReturnDropdown(ui::Node form, ui::Node select) {
    std::vector<DropdownOption> options;
    for (const VacationReturn option : kVacationReturns) {
        // Each entry copies its option and the form's handle, as it is chosen after this loop has
        // ended.
        const auto choose = [form, option] {
            Vacation().vacationReturnOption = option;
            BuildOptions(form);
        };
        options.push_back({VacationReturnDropdownText(option), choose,
                           option == Vacation().vacationReturnOption});
    }
    OpenDropdownList("VacationReturnDropdown", select, std::move(options), "VacationReturnOption");
}

void BuildReturnSelect(ui::Node form, float y) {
    PlaceLine(Text(form, "ReturnLabel", "휴가에서 돌아올 날짜", Plain(16)), y, 0.09f, 0.44f);
    const ui::Node select = PlaceLine(
        Tile(form, "VacationReturnSelect", palette::kSearchBoxFill, palette::kNavSelectedEdge), y,
        0.45f);
    // The field is handed on with the form: the list is opened from the field, while a choice
    // rebuilds the form.
    MakeButton(select, [form, select] { OpenReturnDropdown(form, select); });
    FitText(select, "Text", VacationReturnDropdownText(Vacation().vacationReturnOption), Bold(15))
        .Inset(14, 0, 36, 0);
    Text(select, "Arrow", "▼", Plain(11, palette::kMuted, ui::kCenter))
        .Pin(ui::kRight, {-8, 0}, {24, 24});
}

void BuildOptions(ui::Node form) {
    // Only the children are replaced. The form node itself stays, so the handles held by the click
    // handlers still point at it after a rebuild.
    form.DestroyChildren();
    Heading(form, "ReturnTitle", "복귀 날짜", 0.775f);
    BuildReturnSelect(form, 0.71f);

    Heading(form, "TradeTitle", "이적 제안", 0.615f);
    RadioRow(form, "모든 트레이드 제안 거절", false, Reject, 0.555f);
    RadioRow(form, "요구 금액에 부합하면 수락", false, AcceptAskingPrice, 0.497f);
    RadioRow(form, "모든 제의 거절", true, Reject, 0.439f);
    // This box and the three radio rows work on the same flag, so picking the third row also ticks
    // the box and picking either of the others clears it.
    CheckRow(form, "방출 대상 선수만 이적 허용", Vacation().vacationAllowReleaseOnly, 0.381f);

    Heading(form, "TacticsTitle", "전술 및 팀 선발", 0.29f);
    CheckRow(form, "현재의 전술을 그대로 사용", Vacation().vacationKeepTactics, 0.23f);
    // This flag belongs to the lineup state, unlike the others, which are in Vacation.
    CheckRow(form, "가능한 포지션에 자동 선발 사용", VacationLineup().vacationUseAutoLineup,
             0.172f);
}

}  // namespace

void OpenVacationModal() {
    // Each opening starts from the nearest return; the other options appear as they were last
    // left.
    Vacation().vacationReturnOption = NearestVacationReturn();
    const ui::Node overlay = OpenPopup("VacationOverlay", 120);
    const auto close = [overlay] { overlay.Destroy(); };
    const auto confirm = [] {
        // The plan is made at the press, not when the dialog opens, so it uses the return option
        // chosen last.
        BeginVacationWithDraftChoice(PlanVacation(Vacation().vacationReturnOption));
    };

    const ui::Node modal = ModalCard(overlay, "VacationModal", Color::Bytes(10, 24, 20, 252))
                               .Pin(ui::kCenter, {}, {820, 740});
    Text(modal, "Title", "휴가 중 옵션", Bold(30, palette::kInk, ui::kCenter))
        .Anchor(0.1f, 0.905f, 0.9f, 0.975f);
    FitText(modal, "Subtitle", "복귀 시점과 휴가 중 프런트 운영 방침을 정합니다.",
            Plain(15, palette::kMuted, ui::kCenter))
        .Anchor(0.1f, 0.865f, 0.9f, 0.905f)
        .Visible(false);
    ActionButton(modal, "Close", "X", close, palette::kActionGrey)
        .Pin(ui::kTopRight, {-24, -24}, {42, 42});
    for (const float y : {0.865f, 0.14f}) {
        // Equal lower and upper anchors give a line without height, and Height then sets its
        // thickness.
        modal.AddPanel("VacationDivider", palette::kBorder).Anchor(0.05f, y, 0.95f, y).Height(1.5f);
    }
    BuildOptions(modal.AddGroup("Options"));
    ActionButton(modal, "CancelVacation", "취소", close, palette::kActionGrey)
        .Anchor(0.52f, 0.04f, 0.72f, 0.105f);
    ActionButton(modal, "StartVacation", "휴가 확정", confirm).Anchor(0.74f, 0.04f, 0.95f, 0.105f);
}

}  // namespace FreshLobbyRuntime
