/*
 * Opens and closes two kinds of overlay. Named pop-ups and dropdowns live in PopupLayer and are
 * looked up there by name, so no handle to them is stored here. Dialogs lie on LobbyCanvas, and
 * noticePanel remembers the open one. ShowNotice, ShowConfirmation and ShowChoice go through
 * OpenDialog for the box and DialogButton for the answers; OpenDropdownList goes through
 * OpenDropdown for the place, then fills it with a scroll view whose rows come from BuildOption
 * and DropdownRow.
 */
#include "lobby/shell/popups.h"

#include <algorithm>
#include <utility>

#include "core/lists.h"
#include "core/log.h"
#include "core/numbers.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/kit/widgets.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

constexpr float kDropdownGap = 4.0f;
constexpr float kOptionHeight = 36.0f;
constexpr int kOptionsInSight = 10;

// Tests false when no dialog is open, which CanShowNotice relies on.
ui::Node noticePanel;

struct DialogLook {
    std::string_view overlay;
    std::string_view box;
    std::string_view title;
    int dim;
    float width;
    float fontSize;
};

constexpr DialogLook kNotice{"NoticeOverlay", "NoticeBox", "알림", 128, 560, 22};
constexpr DialogLook kConfirmation{"ConfirmOverlay", "ConfirmBox", "최종 확인", 156, 620, 20};
constexpr DialogLook kChoice{"ChoiceOverlay", "ChoiceBox", "휴가 일정 확인", 156, 690, 18};

/// The box is as high as its message needs. Gives the row for the buttons.
ui::Node OpenDialog(const DialogLook& look, std::string_view message) {
    // Opening a dialog over another drops the earlier one without running its actions.
    CloseNotice();
    noticePanel = LobbyCanvas().AddPanel(look.overlay, Color::Bytes(0, 0, 0, look.dim));
    const ui::Node box = ModalCard(noticePanel, look.box)
                             .Pin(ui::kCenter, {0, 36}, {look.width, 0})
                             .Column({.spacing = 16, .padding = {28, 22, 28, 18}})
                             .FitHeight();
    Text(box, "Title", look.title, Bold(20, palette::kGood)).Height(32);
    Text(box, "Message", message, Bold(look.fontSize, palette::kInk, ui::kCenter))
        .Wrap()
        .FitHeight(60);
    return box.AddGroup("Buttons").Height(44).Row({.spacing = 28, .align = ui::kCenter});
}

ui::Node DialogButton(ui::Node row, std::string_view name, std::string_view label, Color color,
                      ui::Action action) {
    // Closing comes first so that an action may open a dialog of its own; closing afterwards would
    // destroy that one.
    const auto answer = [action = std::move(action)] {
        CloseNotice();
        if (action) action();
    };
    return ActionButton(row, name, label, answer, color).Width(210);
}

void BuildOption(ui::Node band, ui::Node dropdown, const DropdownOption& option,
                 std::string_view rowName, Color fill) {
    ui::Action choose;
    if (option.action) {
        choose = [dropdown, action = option.action] {
            // `dropdown` is the box and its parent is the overlay, so the layer that catches
            // outside clicks goes too.
            dropdown.Parent().Destroy();
            action();
        };
    }
    const ui::Node row = DropdownRow(band, rowName, fill, kDropdownGap, std::move(choose));
    const Color ink = option.action ? palette::kInk : palette::kMuted;
    FitText(row, "Label", option.label, Bold(14, ink)).Inset(12, 0, 12, 0);
}

}  // namespace

ui::Node OpenPopup(std::string_view name, int dim) {
    ClosePopup(name);
    return PopupLayer().AddPanel(name, Color::Bytes(0, 0, 0, dim));
}

ui::Node FindPopup(std::string_view name) {
    return PopupLayer().Child(name);
}

void ClosePopup(std::string_view name) {
    FindPopup(name).Destroy();
}

ui::Node OpenDropdown(std::string_view name, ui::Node opener, Vec2 size) {
    const ui::Node overlay = OpenPopup(name, 0);
    overlay.AddGroup("Outside").OnClick([overlay] { overlay.Destroy(); }).Navigable(false);
    // The overlay isn't a child of the opener, so it has to watch for the opener's end, as when
    // the search box is replaced.
    overlay.OnUpdate([overlay, opener] {
        if (!opener) overlay.Destroy();
    });

    // Opener and overlay have different parents, so the opener's corners go through screen pixels
    // into the overlay's own coordinates.
    const ui::Rect pixels = opener.ScreenRect();
    const ui::Rect from = ui::Rect::Between(overlay.FromScreen(pixels.At(ui::kBottomLeft)),
                                            overlay.FromScreen(pixels.At(ui::kTopRight)));
    size.x = std::max(size.x, from.width);
    // Heights count from the bottom. For a box 124 high, an opener with its bottom at 300 gives
    // 172, under it; one from 100 to 136 gives -28, so the box goes above, at 140. The clamps then
    // keep it a gap away from the edges.
    const float below = from.y - kDropdownGap - size.y;
    const float bottom = below >= kDropdownGap ? below : from.Top() + kDropdownGap;
    const Vec2 corner{Clamp(from.x, kDropdownGap, overlay.Width() - size.x - kDropdownGap),
                      Clamp(bottom, kDropdownGap, overlay.Height() - size.y - kDropdownGap)};
    const ui::Node box =
        Tile(overlay, "Dropdown", palette::kSearchDropdownFill, palette::kNavSelectedEdge);
    return AddShadow(box, 90).Pin(ui::kBottomLeft, corner, size);
}

ui::Node DropdownRow(ui::Node band, std::string_view name, Color fill, float gap,
                     ui::Action choose) {
    const ui::Node row =
        band.AddPanel(name, fill).Rounded(kRowCorner).Inset(0, gap / 2, 0, gap / 2);
    if (!choose) return row;
    // The row gets a copy first, because the next line moves `choose` away.
    MakeButton(row, choose);
    band.OnClick(std::move(choose)).Navigable(false);
    return row;
}

ui::Node OpenDropdownList(std::string_view name, ui::Node opener,
                          std::vector<DropdownOption> options, std::string_view rowName,
                          float width) {
    // Count and selection are read before `options` is moved into the row builder.
    const int count = Count(options);
    const int selected = IndexWhere(options, &DropdownOption::selected);
    const float step = kOptionHeight + kDropdownGap;
    // Three options make 3 * 40 + 4 = 124; from ten on, the height stays at 404 and the rest is
    // scrolled to.
    const ui::Node box =
        OpenDropdown(name, opener, {width, std::min(count, kOptionsInSight) * step + kDropdownGap});
    auto buildRow = [box, options = std::move(options), rowName = std::string(rowName)](
                        ui::Node band, int i) {
        const Color fill = options[i].selected ? palette::kHomeSelected : palette::RowShade(i);
        BuildOption(band, box, options[i], rowName, fill);
    };
    // Half a gap here and half in the row make a full one at the edge, and leave exactly count *
    // step for the rows of a short list.
    constexpr float kHalfGap = kDropdownGap / 2;
    // Starts five rows above the selected one: row 12 gives (12 - 5) * 40 = 280. An early
    // selection or none (-1) gives 0.
    ui::MakeScrollView(
        box.AddGroup("Options").Inset(kDropdownGap, kHalfGap, kDropdownGap, kHalfGap))
        .Rows(count, step, 0, std::move(buildRow))
        .Offset({0, std::max(0, selected - kOptionsInSight / 2) * step});
    return box;
}

void ShowNotice(std::string_view message, ui::Action closed) {
    Log::Info("[FreshLobby] {}", message);
    DialogButton(OpenDialog(kNotice, message), "Ok", "확인", palette::kActionGreen,
                 std::move(closed));
}

bool CanShowNotice() {
    return LobbyCanvas() && !noticePanel;
}

void ShowConfirmation(std::string_view message, ui::Action confirm) {
    const ui::Node buttons = OpenDialog(kConfirmation, message);
    // The action is empty, so cancelling just closes the dialog.
    DialogButton(buttons, "Cancel", "취소", palette::kActionGrey, {});
    DialogButton(buttons, "Confirm", "확인", palette::kActionRed, std::move(confirm));
}

void ShowChoice(std::string_view message, std::string_view leftLabel, ui::Action left,
                std::string_view rightLabel, ui::Action right) {
    const ui::Node buttons = OpenDialog(kChoice, message);
    DialogButton(buttons, "LeftChoice", leftLabel, palette::kActionGrey, std::move(left));
    DialogButton(buttons, "RightChoice", rightLabel, palette::kActionGreen, std::move(right));
}

void CloseNotice() {
    noticePanel.Destroy();
}

}  // namespace FreshLobbyRuntime
