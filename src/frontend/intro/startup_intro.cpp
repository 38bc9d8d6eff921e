/*
 * Plays the opening as one routine on a canvas that outlives the scene: the studio card, then the
 * film, the 3D pitcher or the drawn title, then a fade into the main menu. The menu scene is held
 * from the start and activated only in Finish, under the still opaque canvas. usedCinematic_ and
 * cinematic_ carry the form that was played into the closing transition.
 */
#include "frontend/intro/startup_intro.h"

#include <memory>

#include "core/numbers.h"
#include "frontend/intro/drawn_title.h"
#include "frontend/intro/intro_kit.h"
#include "frontend/intro/opening_video.h"
#include "frontend/intro/pitch_cinematic.h"
#include "frontend/scene_names.h"
#include "ui/input.h"
#include "ui/scene.h"

namespace {

constexpr char kCanvasName[] = "StartupIntro";
constexpr double kMinimumSkipDelay = 1.2;
constexpr int kAboveAllCanvases = 32000;

// A band across the full width, y away from the middle of the backdrop, that lets the pointer
// through.
ui::Node AddShade(ui::Node backdrop, std::string_view name, float y, float height, int alpha) {
    return backdrop.AddPanel(name, Color::Bytes(0, 0, 0, alpha))
        .Anchor(0.0f, 0.5f, 1.0f, 0.5f)
        .At(0.0f, y)
        .Height(height)
        .Hittable(false);
}

ui::Node BuildStudioCard(ui::Node backdrop) {
    const ui::Node card = backdrop.AddGroup("Studio").Opacity(0.0f);
    intro::CreateText(card, "A PENNANTRY GAME", 25.0f, 22.0f, Color::Bytes(170, 185, 191), 6.0f);
    intro::CreateText(card, "BUILT FOR THE DUGOUT", 14.0f, -20.0f, Color::Bytes(64, 205, 147),
                      4.0f);
    return card;
}

class Intro {
public:
    explicit Intro(ui::Node canvas)
        : canvas_(canvas),
          backdrop_(canvas.AddPanel("Backdrop", Color::Hex(0x050B10))),
          bottomShade_(AddShade(backdrop_, "BottomShade", -415.0f, 250.0f, 110)),
          topShade_(AddShade(backdrop_, "TopShade", 435.0f, 210.0f, 90)),
          studioGroup_(BuildStudioCard(backdrop_)),
          title_(backdrop_) {}

    Routine Run() {
        ui::HoldScene(scene::kMainMenu);
        const intro::SkipTest skip = [this] { return SkipRequested(); };
        co_await intro::Fade(studioGroup_, 0.0f, 1.0f, 0.8f, skip);
        co_await intro::WaitOrSkip(1.2f, skip);
        // A skip during the card passes over the title too and goes straight to Finish, with
        // usedCinematic_ still false.
        if (!SkipRequested()) {
            co_await intro::Fade(studioGroup_, 1.0f, 0.0f, 0.55f, skip);
            usedCinematic_ = co_await PlayCinematic(skip);
            if (!usedCinematic_) co_await title_.Play(skip);
        }
        co_await Finish();
    }

private:
    bool SkipRequested() const {
        // Presses in the first 1.2 seconds are ignored, so one at 0.5 seconds skips nothing.
        return Scheduler::Main().RealTime() - startedAt_ >= kMinimumSkipDelay &&
               (ui::AnyKeyWentDown() || ui::PointerWentDown());
    }

    /// The film or else the 3D pitcher; false when there is neither.
    RoutineOf<bool> PlayCinematic(intro::SkipTest skip) {
        // A film that cannot be created, or whose Play returns false, falls through to the 3D
        // pitcher.
        if (auto video = StartupIntroVideo::TryCreate(backdrop_)) {
            if (co_await video->Play(skip)) co_return true;
        }
        cinematic_ = StartupIntro3D::TryCreate(backdrop_);
        if (!cinematic_) co_return false;
        // The 3D picture lies behind these nodes, so their own fills turn clear. The backdrop's
        // Opacity is left alone because the title hangs on it.
        for (const ui::Node cover : {backdrop_, topShade_, bottomShade_})
            intro::SetGraphicAlpha(cover, 0.0f);
        co_await cinematic_->Play(skip);
        co_return true;
    }

    Routine Finish() {
        ui::ActivateHeldScene();
        co_await NextFrame();
        // Building the menu makes one long frame, which must not eat into the transition.
        co_await NextFrame();

        const float duration = usedCinematic_ ? 0.75f : 1.65f;
        const float fadeFrom = usedCinematic_ ? 0.7f : 0.76f;
        for (float elapsed = 0.0f; elapsed < duration;) {
            elapsed += intro::FrameSeconds();
            const float progress = Clamp01(elapsed / duration);
            // The cover is complete at progress 0.6 and the fade starts at 0.7, so the picture is
            // gone before the menu shows through. After a film cinematic_ is null and nothing
            // needs covering.
            if (cinematic_) CloseOverPicture(Clamp01(progress / 0.6f));
            if (!usedCinematic_) title_.Swell(progress);
            // After a cinematic, progress 0.85 is halfway from 0.7 to 1 and gives an opacity of
            // 0.5.
            backdrop_.Opacity(1.0f - InverseLerp(fadeFrom, 1.0f, progress));
            co_await NextFrame();
        }
        canvas_.Destroy();
    }

    /// The picture stays until it is covered, or the menu would flash up behind the title.
    void CloseOverPicture(float cover) const {
        intro::SetGraphicAlpha(backdrop_, cover);
        if (cover >= 1.0f) cinematic_->HidePicture();
    }

    ui::Node canvas_;
    // Members are initialised in this order, and the shades, the card and the title are built on
    // backdrop_, so it must stay ahead of them.
    ui::Node backdrop_;
    ui::Node bottomShade_;
    ui::Node topShade_;
    ui::Node studioGroup_;
    DrawnTitle title_;
    std::unique_ptr<StartupIntro3D> cinematic_;
    bool usedCinematic_ = false;
    double startedAt_ = Scheduler::Main().RealTime();
};

}  // namespace

void StartupIntroController::Play() {
    const ui::Node canvas = ui::AddCanvas(
        kCanvasName, {.match = 0.5f, .order = kAboveAllCanvases, .outlivesScene = true});
    // The routine uses the Intro's members over many frames, so the object is attached to the
    // canvas; a local would be gone when Play returns.
    canvas.Run(canvas.Attach<Intro>(canvas).Run());
}

bool StartupIntroController::IsPlaying() {
    // The canvas is the only record of a running intro: Play creates it under this name and Finish
    // destroys it last.
    return static_cast<bool>(ui::Root().Child(kCanvasName));
}
