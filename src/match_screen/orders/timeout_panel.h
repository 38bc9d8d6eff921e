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
    /// Whether time has been called for the next moment that it may be.
    bool IsCalled() const { return called_; }

    /// Opens the time-out, or, while time may not be called, keeps the call until it may: a
    /// player who pauses in the middle of a play and calls time means the next pause before a
    /// pitch.
    void Call();
    /// Opens the time-out for a kept call once time may be called; a finished game drops the
    /// call. Once a frame, after the game's steps, so that no step runs in a time-out.
    void AnswerCall(bool gameOver);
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
    void Open();

    ui::Node overlay_;
    bool called_ = false;
    Tab tab_ = Tab::Batter;  ///< Remembered while the panel is closed.
    bool available_ = false;
    InfieldDepth infield_ = InfieldDepth::Normal;
    OutfieldDepth outfield_ = OutfieldDepth::Normal;
    ManagerActionState orders_;
    PlayerRef lineupPick_;
    PlayerRef benchPick_;
};

}  // namespace broadcast
