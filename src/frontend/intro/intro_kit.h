#pragma once

#include <functional>
#include <string_view>

#include "core/routine.h"
#include "ui/node.h"

// What the intro's three forms share.
namespace intro {

inline constexpr std::string_view kTitle = "PENNANTRY";
inline constexpr std::string_view kTagline = "THE GAME IS WON BEFORE THE FIRST PITCH";

/// Whether the player asks to skip in this frame.
using SkipTest = std::function<bool()>;

/// The intro runs on real time, whatever the time scale.
inline float FrameSeconds() {
    return Scheduler::Main().RealDeltaTime();
}

/// A centred line, named after its text, `height` above the middle of the screen.
ui::Node CreateText(ui::Node parent, std::string_view text, float size, float height, Color color,
                    float spacing);

void SetGraphicAlpha(ui::Node graphic, float alpha);

/// Eases a group's opacity. A skip leaves it where it is.
Routine Fade(ui::Node group, float from, float to, float duration, SkipTest skipRequested);

Routine WaitOrSkip(float duration, SkipTest skipRequested);

}  // namespace intro
