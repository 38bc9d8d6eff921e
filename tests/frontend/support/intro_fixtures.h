#pragma once

#include <filesystem>

/// The package that the build lays out beside the tests, with the intro's film and pitcher.
inline std::filesystem::path IntroFixtures() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}
