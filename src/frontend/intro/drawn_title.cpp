/*
 * Draws a ball in code and flies it across the screen while the title appears letter by letter
 * behind it. The constructor lays out hidden layers; Play reveals them, drives the flight, eases
 * in the tagline and holds the picture. Each frame of the flight is computed from its progress
 * alone, so the frame rate does not alter the path.
 */
#include "frontend/intro/drawn_title.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "core/text.h"

namespace {

constexpr float kFlightSeconds = 1.25f;
constexpr float kSubtitleSeconds = 0.5f;
constexpr float kHoldSeconds = 2.2f;

ui::Picture CreateBaseballSprite() {
    return ui::MakePicture(128, 128, [](int x, int y) {
        const Vec2 offset{static_cast<float>(x) - 63.5f, static_cast<float>(y) - 63.5f};
        // The seams are two mirrored parabolas, 24 pixels from the middle at half height and
        // almost touching 48 pixels above or below it.
        const float seam = 24.0f - 0.0105f * offset.y * offset.y;
        const float fromSeam = std::min(std::abs(offset.x + seam), std::abs(offset.x - seam));
        // Stopping the seam at 56 leaves a pale rim of two pixels inside the ball's radius of 58.
        if (offset.Length() <= 56.0f && fromSeam < 2.2f) return Color::Bytes(204, 62, 64);
        return offset.Length() <= 58.0f ? Color::Bytes(241, 244, 237) : kClear;
    });
}

}  // namespace

DrawnTitle::DrawnTitle(ui::Node backdrop) {
    ballTrail_ = backdrop.AddPanel("BallTrail", Color::Bytes(61, 220, 157, 210))
                     .Pin(ui::kCenter, {-980.0f, 0.0f}, {430.0f, 3.0f})
                     .Hittable(false)
                     .Visible(false);
    ball_ = backdrop.AddImage("Baseball", CreateBaseballSprite())
                .Pin(ui::kCenter, {-1050.0f, 0.0f}, {66.0f, 66.0f})
                .KeepAspect()
                .Visible(false);
    titleGroup_ = backdrop.AddGroup("Title").Opacity(0.0f);
    titleText_ =
        intro::CreateText(titleGroup_, "", 86.0f, 12.0f, Color::Bytes(242, 246, 244), 8.0f).Bold();
    // Alpha 0 keeps the tagline unseen when the group turns opaque at the start of Play.
    titleSubtitle_ = intro::CreateText(titleGroup_, intro::kTagline, 15.0f, -88.0f,
                                       Color::Bytes(146, 164, 170, 0), 3.0f);
}

Routine DrawnTitle::Play(intro::SkipTest skipRequested) {
    ball_.Visible(true);
    ballTrail_.Visible(true);
    titleGroup_.Opacity(1.0f);
    for (float flight = 0.0f; flight < kFlightSeconds;) {
        // A skip ends the whole routine and leaves ball, trail and letters as they stand.
        if (skipRequested()) co_return;
        flight += intro::FrameSeconds();
        ShowFlight(Clamp01(flight / kFlightSeconds));
        co_await NextFrame();
    }

    ball_.Visible(false);
    ballTrail_.Visible(false);
    for (float elapsed = 0.0f; elapsed < kSubtitleSeconds;) {
        elapsed += intro::FrameSeconds();
        intro::SetGraphicAlpha(titleSubtitle_, Smooth01(elapsed / kSubtitleSeconds));
        co_await NextFrame();
    }
    co_await intro::WaitOrSkip(kHoldSeconds, skipRequested);
}

void DrawnTitle::Swell(float progress) const {
    titleGroup_.Scale(Lerp(1.0f, 9.0f, std::pow(progress, 1.7f)));
}

void DrawnTitle::ShowFlight(float progress) const {
    // Fast at first, then slowing: at half time 1 - 0.125 = 0.875 of the way is done, which puts
    // the ball at 787.5.
    const float travelled = 2100.0f * (1.0f - std::pow(1.0f - progress, 3.0f));
    ball_.At(-1050.0f + travelled, 0.0f).Rotate(520.0f * progress);
    ballTrail_.At(-1110.0f + travelled, 0.0f)
        .Width(160.0f + 360.0f * Clamp01(std::sin(kPi * progress)));
    // Writing runs from progress 0.08 to 0.90. At 0.49 half is written, and 4.5 of the nine
    // letters round up to 5.
    const float written = Clamp01((progress - 0.08f) / 0.82f);
    titleText_.Text(FirstCharacters(intro::kTitle, CeilToInt(written * TextLength(intro::kTitle))));
}
