#pragma once

#include <array>

#include "match/live/manager_controls.h"
#include "match/live/match_display.h"
#include "ui/node.h"

namespace broadcast {

/// An order to the batter, as the bar and the time-out panel offer it.
struct BattingOrderChoice {
    ManagerCommand command;
    const char* key;
    const char* label;
    void (ManagerControls::*request)();
};

inline constexpr std::array<BattingOrderChoice, 4> kBattingChoices{{
    {ManagerCommand::Bunt, "Bunt", "번트", &ManagerControls::RequestBunt},
    {ManagerCommand::Steal, "Steal", "도루", &ManagerControls::RequestSteal},
    {ManagerCommand::Aggressive, "Aggressive", "강공", &ManagerControls::RequestAggressiveSwing},
    {ManagerCommand::HitAndRun, "HitAndRun", "런앤히트", &ManagerControls::RequestHitAndRun},
}};

/// The manager's buttons in the bottom bar: four orders at bat, two in the field.
class ManagerBar {
public:
    ManagerBar(ui::Node bar, ManagerControls& manager, ui::Action callTime);

    void ShowState(const ManagerActionState& state);
    /// `open` also marks time called for the next moment that it may be.
    void ShowTimeout(bool enabled, bool open) const;

private:
    void OnTactic(int index) const;
    void ShowBattingOrders(const ManagerActionState& state) const;
    void ShowFieldingOrders(const ManagerActionState& state) const;

    ManagerControls& manager_;
    ui::Node changeButton_;
    ui::Node timeoutButton_;
    std::array<ui::Node, kBattingChoices.size()> tactics_;
    bool battingMode_ = false;
};

}  // namespace broadcast
