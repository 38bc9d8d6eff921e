#pragma once

#include <string_view>

#include "match/live/manager_controls.h"
#include "match/live/match_display.h"
#include "ui/node.h"

namespace broadcast {

/// Stops the game for substitutions and tactics. Each action rebuilds the tab from the game.
class TimeoutPanel {
public:
    TimeoutPanel(ui::Node root, ManagerControls& manager) : root_(root), manager_(manager) {}

    void SetState(bool available, InfieldDepth infield, OutfieldDepth outfield);
    void SetOrders(const ManagerActionState& orders) { orders_ = orders; }
    bool IsAvailable() const { return available_; }
    bool IsOpen() const { return static_cast<bool>(overlay_); }

    void Open();
    void Close();

private:
    enum class Tab { Batter, Pitcher, Tactics };

    void Rebuild();
    /// The action, followed by a rebuild.
    ui::Action ThenRebuild(ui::Action action);
    void BuildBatterTab(ui::Node content);
    void BuildTimeoutPlayerChoice(ui::Node list, std::string_view name, std::string_view prefix,
                                  const PlayerRef& player, float top, float height,
                                  PlayerRef& pick);
    void BuildPitcherTab(ui::Node content);
    void BuildDefensiveDepthRow(ui::Node content, bool infield);
    void BuildTimeoutAttackCommands(ui::Node content);
    std::string_view TimeoutPositionOf(const PlayerData& player) const;

    ui::Node root_;
    ManagerControls& manager_;
    ui::Node overlay_;
    Tab tab_ = Tab::Batter;  ///< Remembered while the panel is closed.
    bool available_ = false;
    InfieldDepth infield_ = InfieldDepth::Normal;
    OutfieldDepth outfield_ = OutfieldDepth::Normal;
    ManagerActionState orders_;
    PlayerRef lineupPick_;
    PlayerRef benchPick_;
};

}  // namespace broadcast
