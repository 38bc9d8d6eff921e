#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "frontend/intro/intro_kit.h"

/// The intro as a packaged film.
class StartupIntroVideo {
public:
    static constexpr std::string_view kVideoRelativePath = "Opening/opening.mp4";

    /// Nothing, after a warning, when the desktop's package has no film.
    static std::optional<StartupIntroVideo> TryCreate(ui::Node parent);

    /// False when the film is damaged, and leaves its turn to another form of the intro.
    RoutineOf<bool> Play(intro::SkipTest skipRequested);

private:
    StartupIntroVideo(ui::Node parent, std::filesystem::path file);

    RoutineOf<bool> GiveUp(intro::SkipTest skipRequested);

    std::filesystem::path file_;
    ui::Node surface_;
};
