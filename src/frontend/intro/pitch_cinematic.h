#pragma once

#include <memory>

#include "frontend/intro/intro_kit.h"
#include "frontend/intro/pitcher.h"

/// The intro in 3D: the camera circles a pitcher under spotlights, and his pitch writes the title.
class StartupIntro3D {
public:
    /// Null, after a warning, without a usable model and clip. The title goes on `canvasRoot`, and
    /// the picture behind it.
    static std::unique_ptr<StartupIntro3D> TryCreate(ui::Node canvasRoot);

    StartupIntro3D(intro::Pitcher pitcher, ui::Node canvasRoot);
    StartupIntro3D(const StartupIntro3D&) = delete;
    StartupIntro3D& operator=(const StartupIntro3D&) = delete;

    static float Duration();

    Routine Play(intro::SkipTest skipRequested);

    /// Poses everything for a time since the start.
    void ApplyFrame(float time);

    /// Removes the 3D picture and leaves the title.
    void HidePicture() const { view_.Destroy(); }

private:
    void BuildScene();
    void BuildText(ui::Node canvasRoot);
    glm::vec3 Polar(float azimuth, float elevation, float distance) const;
    glm::vec3 BallAt(float time) const;
    platform::Camera CameraAt(float time) const;
    void UpdateText(float time) const;

    intro::Pitcher pitcher_;
    glm::vec3 ballReleasePos_;
    platform::World emptyMound_;
    std::shared_ptr<const platform::Mesh> ballMesh_;
    ui::Node view_;
    ui::Node lineTop_;
    ui::Node lineBottom_;
    ui::Node tagline_;
};
