#pragma once

#include <array>

#include "match/live/clean_game_simulation.h"
#include "ui/node.h"

namespace broadcast {

/// How long the skip button lets presses by after the match screen opens. It sits where the
/// lobby's button that starts the game sat, and the presses of a player moving the calendar on
/// would otherwise skip a game that he never saw.
inline constexpr float kSkipSettleSeconds = 1.5f;

/// Pause, the three speeds and the skip button, at the right end of the top bar.
class PlaybackControls {
public:
    PlaybackControls(ui::Node bar, CleanGameSimulation& match);

    /// The mark follows the speed that the match applied, not the click.
    void ShowSpeed(float speed);
    float Speed() const { return speed_; }

private:
    std::array<ui::Node, 4> buttons_;
    float speed_ = 1.0f;
};

}  // namespace broadcast
