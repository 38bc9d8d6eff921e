/*
 * Draws the manager's buttons in the bottom bar and turns clicks into requests to the manager
 * controls. One set of tactic buttons serves both halves of an inning: ShowState picks the batting
 * or fielding layout and remembers it in `battingMode_`, and OnTactic reads the same flag to give
 * a click its meaning. The timeout button is apart from this, with its state set by ShowTimeout
 * and its click passed to the caller.
 */
#include "match_screen/orders/manager_bar.h"

#include <utility>

#include "core/lists.h"
#include "match_screen/widgets.h"

namespace broadcast {
namespace {

using Mode = ManagerActionState::Mode;

constexpr Color kSelected = Rgb(0x167E48);
constexpr Color kEnabled = Rgb(0x122A3E, 235);
constexpr Color kEnabledText = Rgb(0xE1EEFA);

void SetManagerButtonState(ui::Node button, bool enabled, bool selected) {
    const Color unselected = enabled ? kEnabled : Rgb(0x0A101C, 140);
    // Selection wins over the disabled colour, so an order already given stays lit when it can no
    // longer be changed; only the label dims.
    Paint(button.Enabled(enabled), selected ? kSelected : unselected);
    button.Child("T").Tint(enabled ? kEnabledText : Rgb(0x5C6C84, 190));
}

void PlaceTactic(ui::Node button, std::string_view label, float x, float width) {
    // Shows the button again, since the fielding layout hides the last two.
    button.Visible(true).Anchor(x, 0.2f, x + width, 0.8f).Child("T").Text(label);
}

}  // namespace

ManagerBar::ManagerBar(ui::Node bar, ManagerControls& manager, ui::Action callTime)
    : manager_(manager) {
    Panel(bar, "BtnDiv", Rgb(0x3D544F, 170), {0.6f, 0.04f, 0.602f, 0.96f});
    changeButton_ =
        Button(bar, "TimeoutBtn", "선수교체", Bold(17), kEnabled, {0.61f, 0.2f, 0.735f, 0.8f},
               [&manager] { manager.RequestPitcherChange(); });
    timeoutButton_ = Button(bar, "DefenseTimeBtn", "타임", Bold(15, kEnabledText), kEnabled,
                            {0.742f, 0.2f, 0.817f, 0.8f}, std::move(callTime));
    for (int index = 0; index < Count(tactics_); ++index) {
        tactics_[index] = Button(bar, fmt::format("Tac_{}", index), "", Bold(15), kEnabled, {},
                                 [this, index] { OnTactic(index); });
    }
    // The tactic buttons were made without place or label; this first call gives them both.
    ShowState({});
    ShowTimeout(false, false);
}

// An index means what the current layout shows there. When fielding, 0 is the pickoff and 1 the
// walk, and the other two are hidden.
void ManagerBar::OnTactic(int index) const {
    if (battingMode_) {
        (manager_.*kBattingChoices[index].request)();
    } else if (index == 0) {
        manager_.RequestPickoff();
    } else {
        manager_.RequestIntentionalWalk();
    }
}

void ManagerBar::ShowState(const ManagerActionState& state) {
    // Off keeps the last layout, so the buttons do not change places between pitches.
    if (state.mode != Mode::Off) battingMode_ = state.mode == Mode::Batting;
    SetManagerButtonState(changeButton_, state.canChangePlayer, false);
    if (battingMode_) {
        ShowBattingOrders(state);
    } else {
        ShowFieldingOrders(state);
    }
}

void ManagerBar::ShowBattingOrders(const ManagerActionState& state) const {
    for (int index = 0; index < Count(tactics_); ++index) {
        const BattingOrderChoice& choice = kBattingChoices[index];
        // Both orders send a runner, so they also need `canSteal`; the others need only batting
        // mode.
        const bool needsRunner =
            choice.command == ManagerCommand::Steal || choice.command == ManagerCommand::HitAndRun;
        // The last button starts at 0.824 + 3 * 0.043 = 0.953 and ends at 0.993, inside the bar.
        PlaceTactic(tactics_[index], choice.label, 0.824f + 0.043f * index, 0.04f);
        SetManagerButtonState(tactics_[index],
                              state.mode == Mode::Batting && (state.canSteal || !needsRunner),
                              state.battingCommand == choice.command);
    }
}

void ManagerBar::ShowFieldingOrders(const ManagerActionState& state) const {
    PlaceTactic(tactics_[0], "견제", 0.824f, 0.082f);
    SetManagerButtonState(tactics_[0], state.canPickoff,
                          state.fieldingCommand == FieldingCommand::Pickoff);
    PlaceTactic(tactics_[1], "고의4구", 0.91f, 0.082f);
    SetManagerButtonState(tactics_[1], state.mode == Mode::Fielding,
                          state.fieldingCommand == FieldingCommand::IntentionalWalk);
    tactics_[2].Visible(false);
    tactics_[3].Visible(false);
}

void ManagerBar::ShowTimeout(bool enabled, bool open) const {
    Paint(timeoutButton_.Enabled(enabled), open ? kSelected : kEnabled);
    // Time is called only before a pitch, or kept for it while paused, and the label shows when.
    timeoutButton_.Child("T").Opacity(enabled ? 1.0f : 0.55f);
}

}  // namespace broadcast
