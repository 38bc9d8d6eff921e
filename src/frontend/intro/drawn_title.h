#pragma once

#include "frontend/intro/intro_kit.h"

/// The intro that needs no files: a baseball crosses the screen and writes the title.
class DrawnTitle {
public:
    /// Adds its layers, all still unseen.
    explicit DrawnTitle(ui::Node backdrop);

    Routine Play(intro::SkipTest skipRequested);

    /// Rushes the title at the viewer as `progress` goes from 0 to 1.
    void Swell(float progress) const;

private:
    void ShowFlight(float progress) const;

    ui::Node ballTrail_;
    ui::Node ball_;
    ui::Node titleGroup_;
    ui::Node titleText_;
    ui::Node titleSubtitle_;
};
