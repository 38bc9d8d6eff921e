/*
 * Puts four speed buttons and a skip button in the bar and has presses call the match directly. A
 * press does not touch the highlight: that and the stored speed change when ShowSpeed is called
 * with the speed in force.
 */
#include "match_screen/orders/playback_controls.h"

#include <cmath>

#include "core/lists.h"
#include "match_screen/widgets.h"

namespace broadcast {
namespace {

// Speed, label and button share one index, so both arrays and buttons_ must keep the same length
// and order. Index 0 is pause, drawn as two bars instead of a label.
constexpr float kPlaybackSpeeds[] = {0.0f, 1.0f, 2.0f, 4.0f};
constexpr const char* kLabels[] = {"", "1x", "2x", "4x"};

}  // namespace

PlaybackControls::PlaybackControls(ui::Node bar, CleanGameSimulation& match) {
    const ui::Node group =
        Panel(bar, "PlaybackControls", Rgb(0x101D1E, 238), {0.79f, 0.14f, 0.902f, 0.86f});
    for (int index = 0; index < Count(buttons_); ++index) {
        buttons_[index] =
            Button(group, fmt::format("Playback_{}", index), kLabels[index], Bold(14), kClear,
                   {0.25f * index, 0, 0.25f * (index + 1), 1},
                   [&match, index] { match.SetPlaybackSpeed(kPlaybackSpeeds[index]); })
                .Inset(1.0f);
    }
    Panel(buttons_[0], "PauseLeft", kWhite, {0.34f, 0.32f, 0.44f, 0.68f});
    Panel(buttons_[0], "PauseRight", kWhite, {0.56f, 0.32f, 0.66f, 0.68f});
    ShowSpeed(speed_);

    Button(bar, "SkipBtn", "경기 스킵", Bold(15), Rgb(0x238158, 245),
           {0.907f, 0.14f, 0.993f, 0.86f}, [&match] { match.SkipToResult(); })
        .IgnorePressesFor(kSkipSettleSeconds);
}

void PlaybackControls::ShowSpeed(float speed) {
    speed_ = speed;
    for (int index = 0; index < Count(buttons_); ++index) {
        // The speeds lie at least 1 apart, so at most one button is marked; a speed of 3 would
        // mark none.
        Paint(buttons_[index], std::abs(kPlaybackSpeeds[index] - speed) < 0.05f
                                   ? Rgb(0x239665)
                                   : Rgb(0x263334, 245));
    }
}

}  // namespace broadcast
