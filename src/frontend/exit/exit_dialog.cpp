/*
 * Builds the exit dialog on a canvas of its own and feeds clicks and keys into one
 * ExitActionController, which decides whether an action may run. The controller calls back into
 * the dialog to close it or show an error. The open canvas and the frame of the last dismissal are
 * kept for the whole program, and from these two the other screens learn whether to ignore input.
 */
#include "frontend/exit/exit_dialog.h"

#include <vector>

#include "core/lists.h"
#include "core/numbers.h"
#include "frontend/exit/exit_actions.h"
#include "frontend/menu_kit.h"
#include "platform/device.h"
#include "ui/input.h"
#include "ui/scene.h"

namespace ExitDialogController {
namespace {

constexpr Color kExitOverlay = Color::Bytes(3, 8, 6, 220);
constexpr Color kExitCard = Color::Bytes(16, 31, 26);
constexpr Color kExitQuietHighlighted = Color::Bytes(28, 52, 43);
constexpr Color kExitQuietPressed = Color::Bytes(20, 39, 32);
constexpr Color kExitDangerInk = Color::Bytes(212, 83, 78);
constexpr menu::ButtonLook kQuiet{Color::Bytes(16, 31, 26, 210), menu::kMuted, menu::kCardBorder};
constexpr menu::ButtonLook kSave{menu::kAccent, menu::kConfirmInk};
constexpr menu::ButtonLook kDanger{Color::Bytes(62, 30, 29), kExitDangerInk};
constexpr menu::ButtonLook kCancel{Color::Bytes(11, 25, 21), menu::kMuted, menu::kCardBorder};

constexpr int kAboveEveryScreen = 31000;
constexpr float kMargin = 44.0f;

// The open dialog's canvas; an empty node means that no dialog is open.
ui::Node current;
// Starts before frame 0, so nothing is blocked until a dialog has been dismissed.
long dismissalFrame = -1;

class Dialog {
public:
    // The callbacks and the buttons hold `this`, so a Dialog must stay at the address where it was
    // built.
    Dialog(ui::Node canvas, std::function<bool()> save)
        : actions_({.save = save,
                    .quit = platform::RequestQuit,
                    .cancel = [this] { Close(); },
                    .showError = [this](std::string_view message) { feedback_.Text(message); }}) {
        // The controller was given a copy, so `save` can still be tested here.
        const bool offerSave = static_cast<bool>(save);
        // Three buttons end at 316 + 68 = 384, which leaves room for the feedback strip in 480;
        // two end at 302 and fit in 360.
        card_ = menu::Card(canvas.AddPanel("ExitDialog", kExitOverlay), "ExitDialogCard")
                    .Tint(kExitCard)
                    .Pin(ui::kCenter, {}, {560.0f, offerSave ? 480.0f : 360.0f});
        card_.AddText("Title", "게임을 종료하시겠습니까?", {28.0f, menu::kInk, true})
            .TopStrip(40.0f, 44.0f, kMargin);
        card_.AddText("Body", "저장하지 않은 진행 내용은 사라집니다.", {17.0f, menu::kMuted})
            .TopStrip(88.0f, 30.0f, kMargin);

        if (offerSave)
            AddButton("SaveAndExitButton", "저장하고 종료", kSave,
                      &ExitActionController::SaveAndQuit);
        AddButton("ExitWithoutSaveButton", offerSave ? "저장 없이 종료" : "종료", kDanger,
                  &ExitActionController::QuitWithoutSaving);
        AddButton("CancelButton", "취소", kCancel, &ExitActionController::Cancel);
        if (offerSave) {
            feedback_ = card_.AddText("Feedback", "", {15.0f, kExitDangerInk})
                            .Wrap()
                            .BottomStrip(24.0f, 52.0f, kMargin);
        }

        // Cancel is added last and gets the focus first, so confirming at once does not quit.
        Select(Count(buttons_) - 1);
        canvas.OnUpdate([this] { ReadKeys(); });
    }

private:
    void AddButton(std::string_view name, std::string_view label, menu::ButtonLook look,
                   bool (ExitActionController::*action)()) {
        // Each button is 68 high with a gap of 14, so the tops fall at 152, 234 and 316. The count
        // is read before the new button joins the list.
        const float top = 152.0f + 82.0f * Count(buttons_);
        buttons_.push_back(menu::Button(card_, name, label, look, [this, action] {
                               (actions_.*action)();
                           }).TopStrip(top, 68.0f, kMargin));
    }

    /// The buttons form a ring, whatever lies in the direction of the arrow.
    void ReadKeys() {
        using enum ui::Key;
        // Escape takes the same path as the Cancel button, so it too is refused while another
        // action runs.
        if (ui::KeyWentDown(Escape)) {
            actions_.Cancel();
        } else if (ui::KeyWentDown(Up) || ui::KeyWentDown(Left)) {
            Select(selected_ - 1);
        } else if (ui::KeyWentDown(Down) || ui::KeyWentDown(Right)) {
            Select(selected_ + 1);
        } else if (Contains(buttons_, ui::Focused())) {
            // Focus can also move without the arrows; following it makes the next arrow start from
            // the button the player sees marked.
            selected_ = IndexOf(buttons_, ui::Focused());
        }
    }

    void Select(int index) {
        // Wraps at both ends: with three buttons, -1 becomes 2 and 3 becomes 0.
        selected_ = PositiveModulo(index, Count(buttons_));
        buttons_[selected_].Focus();
    }

    void Close() {
        // Noted as the canvas goes, so that input stays blocked for the rest of this frame.
        dismissalFrame = Scheduler::Main().FrameCount();
        current.Destroy();
        if (previousSelection_.IsVisible()) previousSelection_.Focus();
    }

    ExitActionController actions_;
    // Taken while the members are initialised, before the constructor's body moves the focus to a
    // button of its own.
    ui::Node previousSelection_ = ui::Focused();
    ui::Node card_;
    ui::Node feedback_;
    std::vector<ui::Node> buttons_;
    int selected_ = 0;
};

}  // namespace

bool IsSupportedPlatform() {
    return platform::Device() == platform::DeviceKind::Desktop;
}

bool IsOpen() {
    return static_cast<bool>(current);
}

bool IsInputBlocked() {
    // Closed in frame 500, the dialog still blocks input in 500 and releases it in 501.
    return IsOpen() || Scheduler::Main().FrameCount() <= dismissalFrame;
}

ui::Node CreateQuietTrigger(ui::Node parent, std::string_view name, std::string_view label,
                            ui::Action action) {
    if (!IsSupportedPlatform()) return {};
    const ui::Node trigger = menu::Button(parent, name, label, kQuiet, std::move(action));
    trigger.Child("Label").FontSize(17.0f);
    return trigger.HoverTint(kExitQuietHighlighted, kExitQuietPressed);
}

void Show(std::function<bool()> save) {
    // A second call while the dialog is open does nothing, and the first call's `save` stays in
    // force.
    if (!IsSupportedPlatform() || IsOpen()) return;
    current = ui::AddCanvas("ExitDialogCanvas", {.order = kAboveEveryScreen});
    current.Attach<Dialog>(current, std::move(save));
}

}  // namespace ExitDialogController
