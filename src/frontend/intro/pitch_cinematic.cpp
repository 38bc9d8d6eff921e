/*
 * Plays a pitcher's animation in a small 3D scene, then follows the ball from the side as it
 * writes the title. TryCreate loads the model and gives nothing if the file or a usable clip is
 * missing. The constructor builds the fixed scene and the text once, and Play then steps
 * ApplyFrame through time. Camera, pose, ball and text are all worked out from that one time
 * value, so any moment, including the last, can be shown directly.
 */
#include "frontend/intro/pitch_cinematic.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "core/lists.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/resources.h"
#include "core/text.h"
#include "platform/world/shapes.h"
#include "ui/frame.h"

namespace {

using platform::kUp;

constexpr float kHoldTime = 1.1f;
constexpr float kDeliverySpeed = 0.78f;
constexpr float kPostReleaseHold = 0.6f;
constexpr float kTitleTime = 2.4f;

// The inverse of ToClipTime from the clip's start offset on: 0.78 clip seconds past the offset
// take one real second, and with the hold that gives 2.1.
constexpr float ToRealTime(float clipTime) {
    return (clipTime - intro::kClipStartOffset) / kDeliverySpeed + kHoldTime;
}

// The maximum freezes the opening pose during the hold; at 2.1 seconds the clip stands 0.78 past
// its offset.
constexpr float ToClipTime(float time) {
    return intro::kClipStartOffset + std::max(time - kHoldTime, 0.0f) * kDeliverySpeed;
}

constexpr float kRevealTime = ToRealTime(intro::kClipReveal);
constexpr float kReleaseTime = ToRealTime(intro::kClipRelease);
// The camera cuts 0.6 seconds after the release, and the title part then lasts 2.4.
constexpr float kCutTime = kReleaseTime + kPostReleaseHold;
constexpr float kTotalTime = kCutTime + kTitleTime;

constexpr float kBallRadius = 0.037f;
constexpr float kBallBurstDistance = 0.45f;
constexpr float kBallBurstTime = 0.18f;
constexpr float kBallDriftSpeed = 0.62f;
constexpr float kSideDistance = 2.2f;
constexpr float kSideLens = 52.0f;

constexpr int kLettersOnTopLine = 4;

constexpr platform::Material kGround{{0.045f, 0.03f, 0.02f}, 0.02f};
constexpr platform::Material kRubber{{0.72f, 0.72f, 0.68f}, 0.25f};
constexpr platform::Material kBall{{0.95f, 0.95f, 0.92f}, 0.55f, {0.9f, 0.88f, 0.84f}};

// Azimuth and elevation are in degrees, in the frame of the pitcher that Polar defines.
struct Spot {
    float azimuth, elevation, distance, intensity, angle;
    glm::vec3 color;
};
constexpr Spot kTopSpot{0.0f, 90.0f, 6.0f, 110.0f, 36.0f, {1.0f, 0.98f, 0.94f}};
constexpr Spot kKeySpot{214.0f, 34.0f, 8.5f, 175.0f, 38.0f, {1.0f, 0.97f, 0.92f}};
constexpr Spot kBackSpot{50.0f, 40.0f, 8.5f, 90.0f, 32.0f, {0.88f, 0.95f, 1.0f}};
constexpr Spot kMintSpot{132.0f, 40.0f, 8.5f, 24.0f, 46.0f, {0.55f, 1.0f, 0.8f}};

glm::mat4 Placed(glm::vec3 center, glm::vec3 size, float heading = 0.0f) {
    // Read from right to left: scale, turn, then move, so the size applies along the object's own
    // axes and the centre stays where it is given.
    return glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), center), heading, kUp), size);
}

ui::Node MakeLine(ui::Node parent, std::string_view text, float size, float height) {
    return intro::CreateText(parent, text, size, height, {0.96f, 0.98f, 0.97f}, 18.0f)
        .Name(fmt::format("Line_{}", text))
        .Size(1800.0f, 190.0f)
        .Bold();
}

}  // namespace

std::unique_ptr<StartupIntro3D> StartupIntro3D::TryCreate(ui::Node canvasRoot) {
    const std::optional<std::string> bytes = Resources::Read("Intro/pitcher.glb");
    // A missing file becomes a failure as well, so one test handles both cases; the reason is
    // logged only when there were bytes to read.
    Result<platform::Model> model = bytes ? platform::ReadModel(*bytes) : Failure{};
    if (!model) {
        Log::Warning("[Intro3D] Intro/pitcher 를 찾지 못했습니다.");
        if (bytes) Log::Info("[Intro3D] The model is damaged / reason={}", model.Error());
        return nullptr;
    }
    // Clips whose names mark them as previews are passed over, so a model holding nothing else
    // counts as having no animation.
    const platform::Clip* clip = FindWhere(model->clips, [](const platform::Clip& each) {
        return !each.name.starts_with("__preview__");
    });
    if (!clip) {
        Log::Warning("[Intro3D] 투구 애니메이션 클립을 찾지 못했습니다.");
        return nullptr;
    }
    return std::make_unique<StartupIntro3D>(intro::Pitcher(*model, *clip), canvasRoot);
}

// Members are initialised in the order of their declaration, so `pitcher_` has to be declared
// before `ballReleasePos_`, which asks it for the grip.
StartupIntro3D::StartupIntro3D(intro::Pitcher pitcher, ui::Node canvasRoot)
    : pitcher_(std::move(pitcher)),
      ballReleasePos_(pitcher_.GripPoint(intro::kClipRelease)),
      ballMesh_(platform::MakeSphere()),
      view_(canvasRoot.Canvas()
                .AddImage("StartupIntro3D", std::make_shared<platform::Texture>(platform::Bitmap{}))
                .ToBack()) {
    BuildScene();
    BuildText(canvasRoot);
    // Sets up the opening frame, with its text hidden, before Play is first run.
    ApplyFrame(0.0f);
}

float StartupIntro3D::Duration() {
    return kTotalTime;
}

Routine StartupIntro3D::Play(intro::SkipTest skipRequested) {
    for (float elapsed = 0.0f; elapsed < kTotalTime && !skipRequested();) {
        elapsed += intro::FrameSeconds();
        ApplyFrame(std::min(elapsed, kTotalTime));
        co_await NextFrame();
    }
    // A skip jumps to the last frame, so the finished title is what remains on screen.
    ApplyFrame(kTotalTime);
}

void StartupIntro3D::ApplyFrame(float time) {
    // Each frame starts from a copy of the bare scene; adding to `emptyMound_` itself would pile
    // up pitchers and balls.
    auto world = std::make_shared<platform::World>(emptyMound_);
    world->camera = CameraAt(time);
    Append(world->solids, pitcher_.Body(ToClipTime(time)));
    // Until the reveal there is no ball in the scene.
    if (time >= kRevealTime) {
        world->solids.push_back(
            {ballMesh_, kBall, Placed(BallAt(time), glm::vec3(2.0f * kBallRadius))});
    }
    if (const ui::Picture picture = view_.Image()) {
        // The window is measured anew in each frame, so the picture follows a change of size.
        picture->Replace(std::move(world), RoundToInt(ui::WindowSize().x),
                         RoundToInt(ui::WindowSize().y));
        view_.Redraw();
    }
    UpdateText(time);
}

void StartupIntro3D::BuildScene() {
    const auto cylinder = platform::MakeCylinder();
    // The turn that lines the rubber up with the direction the pitcher faces.
    const float heading = std::atan2(pitcher_.Forward().x, pitcher_.Forward().z);
    const glm::mat4 floor = Placed(glm::vec3(0.0f), {220.0f, 0.02f, 220.0f});
    const glm::mat4 mound = Placed(0.095f * kUp, {5.6f, intro::kMoundTop, 5.6f});
    const glm::mat4 rubber = Placed(0.205f * kUp, {0.61f, 0.03f, 0.15f}, heading);
    emptyMound_.solids = {{platform::MakeBox(), kRubber, rubber},
                          {cylinder, kGround, mound},
                          {cylinder, kGround, floor}};
    emptyMound_.ambient = {0.016f, 0.02f, 0.026f};
    for (const Spot& spot : {kTopSpot, kKeySpot, kBackSpot, kMintSpot}) {
        // The inner cone is 0.45 of the outer: the top light's 36 gives 16.2.
        emptyMound_.lights.push_back(
            {.position = Polar(spot.azimuth, spot.elevation, spot.distance),
             .target = 1.2f * kUp,
             .color = spot.color,
             .intensity = spot.intensity,
             .angle = spot.angle,
             .innerAngle = 0.45f * spot.angle,
             .range = 40.0f});
    }
}

void StartupIntro3D::BuildText(ui::Node canvasRoot) {
    const ui::Node group = canvasRoot.AddGroup("Intro3DText");
    lineTop_ = MakeLine(group, intro::kTitle.substr(0, kLettersOnTopLine), 118.0f, 132.0f);
    lineBottom_ = MakeLine(group, intro::kTitle.substr(kLettersOnTopLine), 118.0f, -18.0f);
    tagline_ = MakeLine(group, intro::kTagline, 22.0f, -138.0f)
                   .Tint({0.62f, 0.72f, 0.68f, 0.0f})
                   .LetterSpacing(12.0f);
}

/// Azimuth 0 is behind the pitcher and 90 to his left.
glm::vec3 StartupIntro3D::Polar(float azimuth, float elevation, float distance) const {
    const float around = glm::radians(azimuth);
    const float up = glm::radians(elevation);
    // Azimuth 0 gives straight back from his forward direction, and 90 the opposite of SideAxis.
    const glm::vec3 away =
        -std::cos(around) * pitcher_.Forward() - std::sin(around) * pitcher_.SideAxis();
    // Height counts from the top of the mound, so an elevation of 90 and a distance of 6 lie 6
    // straight above it.
    return distance * std::cos(up) * away + (distance * std::sin(up) + intro::kMoundTop) * kUp;
}

glm::vec3 StartupIntro3D::BallAt(float time) const {
    // Up to the release the ball follows the hand. The flight starts from the grip at that same
    // clip time, so it doesn't jump.
    if (time <= kReleaseTime) return pitcher_.GripPoint(ToClipTime(time));
    const float flown = time - kReleaseTime;
    // A quick burst of 0.45 in 0.18 seconds, then a slow drift: one second after the release the
    // ball is 0.45 + 0.62 * 0.82, about 0.96, out.
    const float burst = kBallBurstDistance * Smooth01(flown / kBallBurstTime);
    const float drift = kBallDriftSpeed * std::max(flown - kBallBurstTime, 0.0f);
    return ballReleasePos_ + pitcher_.Forward() * (burst + drift);
}

platform::Camera StartupIntro3D::CameraAt(float time) const {
    platform::Camera camera{.nearPlane = 0.05f, .farPlane = 200.0f};
    if (time < kCutTime) {
        // One eased sweep up to the cut: the azimuth goes from -14 to 132, the elevation from 7 to
        // 11 and the distance from 3.95 to 4.25.
        const float swing = Smooth01(time / kCutTime);
        camera.position = Polar(-14.0f + 146.0f * swing, 7.0f + 4.0f * swing, 3.95f + 0.3f * swing);
        camera.target = (1.05f - 0.05f * swing) * kUp;
        camera.focalLength = 34.0f + 2.0f * swing;
    } else {
        // The fixed side view centres on the flight: the ball is about 0.71 out at the cut and
        // 2.20 at the end, nearly even on both sides of 1.45.
        camera.target = ballReleasePos_ + 1.45f * pitcher_.Forward();
        camera.position = camera.target + kSideDistance * pitcher_.SideAxis() - 0.55f * kUp;
        camera.focalLength = kSideLens;
    }
    return camera;
}

void StartupIntro3D::UpdateText(float time) const {
    // Zero before the cut hides every letter; afterwards the ball's place across the picture
    // drives the writing.
    const std::optional<float> across =
        time < kCutTime ? 0.0f : CameraAt(time).ShareAcross(BallAt(time));
    // Without a place for the ball, the title and the tagline keep their last state.
    if (!across) return;
    // Writing spans the shares 0.12 to 0.88, so a ball in the middle has written half.
    const float written = Clamp01((*across - 0.12f) / 0.76f);
    for (const ui::Node line : {lineTop_, lineBottom_}) {
        // Both lines grow together, each by its own length: at 0.6 the top shows 2 of 4 letters
        // and the bottom 3 of 5.
        line.VisibleCharacters(RoundToInt(written * TextLength(line.Text())));
    }
    // The tagline fades in from 0.85 to 0.45 seconds before the end, so it is complete in the last
    // frame.
    intro::SetGraphicAlpha(tagline_, Clamp01((time - (kTotalTime - 0.85f)) / 0.4f));
}
