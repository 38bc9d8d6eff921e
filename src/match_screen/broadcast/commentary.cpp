/*
 * Lays out the commentary strip and a hidden banner for the umpire's call. ShowCall only sets the
 * banner's text, colour and remaining time; Update counts that time down and alone decides
 * visibility and opacity. Update must therefore run regularly, or a call neither appears nor goes
 * away.
 */
#include "match_screen/broadcast/commentary.h"

#include <algorithm>

#include "core/numbers.h"
#include "match_screen/widgets.h"

namespace broadcast {
namespace {

constexpr float kCallSeconds = 1.15f;
constexpr float kCallFadeSeconds = 0.25f;

Color CallColor(FieldCall call) {
    // Any call other than Fair or Foul gets the red.
    if (call == FieldCall::Fair) return Rgb(0x5BE89F);
    return call == FieldCall::Foul ? Rgb(0xEFB852) : Rgb(0xF4736C);
}

}  // namespace

Commentary::Commentary(ui::Node root) {
    const ui::Node strip =
        Panel(root, "CommentaryStrip", Rgb(0x0F1D1E, 232), {0.1363f, 0.1444f, 0.875f, 0.1844f});
    Panel(strip, "ComAccent", Rgb(0x36C493), {0, 0, 0.005f, 1});
    Text(strip, "ComLabel", "중계", Bold(13, Rgb(0x5ECDA4, 240), ui::kCenter),
         {0.006f, 0, 0.065f, 1});
    Panel(strip, "ComSep", Rgb(0x425C54, 175), {0.065f, 0.1f, 0.067f, 0.9f});
    line_ = Text(strip, "ComText", "", Plain(16, Rgb(0xEEF4FF)), {0.078f, 0, 0.995f, 1});

    banner_ = root.AddPanel("FieldCall", Rgb(0x081214, 210))
                  .Pin(ui::kCenter, {0, 335}, {154, 38})
                  .Rounded(8)
                  .Visible(false);
    Text(banner_, "Text", "", Bold(19, kWhite, ui::kCenter));
}

void Commentary::ShowCall(FieldCall call) {
    banner_.Child("Text").Text(FieldCallText(call)).Tint(CallColor(call));
    // A new call replaces the one on display and restarts the full time.
    callSecondsLeft_ = kCallSeconds;
}

void Commentary::Update(float realSeconds) {
    callSecondsLeft_ = std::max(0.0f, callSecondsLeft_ - realSeconds);
    // Opacity is clamped at 1 until the last 0.25 seconds and then falls evenly: with 0.1 seconds
    // left it is 0.4.
    banner_.Visible(callSecondsLeft_ > 0.0f).Opacity(Clamp01(callSecondsLeft_ / kCallFadeSeconds));
}

}  // namespace broadcast
