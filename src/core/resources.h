#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The packaged files, found from the program's own place. A path is relative and has its file
/// ending: "Data/KBO/teams.json", "Logos/3.png".
namespace Resources {

/// The packaged file, if there is one. A path that leads out of the package finds nothing.
std::optional<std::filesystem::path> Find(std::string_view path);
std::optional<std::string> Read(std::string_view path);

/// Looks in this folder before the package; an empty path ends that. For tests and tools.
void UseOverlay(std::filesystem::path folder);

}  // namespace Resources
