#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The packaged files, found from the program's own place. A path is relative and has its file
/// ending: "Data/KBO/teams.json", "Logos/3.png".
namespace Resources {

/// The packaged file, if there is one. A path that leads out of the package finds nothing.
std::optional<std::filesystem::path> Find(std::string_view path);
std::optional<std::string> Read(std::string_view path);

/// Looks in this folder before the package, and finds none of the `hidden` paths in the package;
/// an empty folder and no paths end that. For tests and tools.
void UseOverlay(std::filesystem::path folder, std::vector<std::string> hidden = {});

}  // namespace Resources
