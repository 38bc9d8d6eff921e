#pragma once

#include <filesystem>

/// The generated film and pitcher, laid out as they would be in the package.
inline std::filesystem::path IntroFixtures() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "intro_fixtures";
}
