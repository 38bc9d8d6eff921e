/*
 * Small helpers for placing text and for timed steps, which advance by real frame time and yield
 * once per frame.
 */
#include "frontend/intro/intro_kit.h"

#include "core/numbers.h"

namespace intro {

ui::Node CreateText(ui::Node parent, std::string_view text, float size, float height, Color color,
                    float spacing) {
    return parent.AddText(text, text, {.size = size, .color = color, .align = ui::kCenter})
        .LetterSpacing(spacing)
        .Pin(ui::kCenter, {0.0f, height}, {1500.0f, 130.0f});
}

void SetGraphicAlpha(ui::Node graphic, float alpha) {
    // Changes only the alpha and keeps the colour already set.
    graphic.Tint(graphic.Tint().WithAlpha(alpha));
}

Routine Fade(ui::Node group, float from, float to, float duration, SkipTest skipRequested) {
    group.Opacity(from);
    for (float elapsed = 0.0f; elapsed < duration;) {
        if (skipRequested()) co_return;
        elapsed += FrameSeconds();
        group.Opacity(Lerp(from, to, Smooth01(elapsed / duration)));
        co_await NextFrame();
    }
    // Lands exactly on the target after the last step; a skip has returned before this.
    group.Opacity(to);
}

Routine WaitOrSkip(float duration, SkipTest skipRequested) {
    // The skip is tested before the first frame too, so one already requested costs no wait.
    for (float elapsed = 0.0f; elapsed < duration && !skipRequested();) {
        elapsed += FrameSeconds();
        co_await NextFrame();
    }
}

}  // namespace intro
