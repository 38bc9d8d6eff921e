/*
 * Resolves relative paths to files, trying the overlay folder first and then the package folder.
 * Reading goes through the same lookup, so both obey the overlay and the hidden list.
 */
#include "core/resources.h"

#include "core/files.h"
#include "core/lists.h"
#include "core/text.h"

namespace Resources {
namespace {

Files::Path overlay;
std::vector<std::string> hiddenInPackage;

/// Beside the program in a build folder, under share/ once installed.
Files::Path LocatePackage() {
    // Filesystem errors go into a code that is ignored, so a failed lookup doesn't throw but falls
    // through to the share/ path.
    std::error_code ignored;
    const Files::Path home = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    if (std::filesystem::is_directory(home / "assets", ignored)) return home / "assets";
    return home.parent_path() / "share/pennantry/assets";
}

// A leading slash must be refused because joining an absolute path to a folder discards the
// folder.
bool StaysInside(std::string_view path) {
    return !path.starts_with('/') && path.find('\0') == std::string_view::npos &&
           !Contains(Split(path, "/"), "..");
}

}  // namespace

std::optional<Files::Path> Find(std::string_view path) {
    static const Files::Path package = LocatePackage();
    if (!StaysInside(path)) return std::nullopt;
    if (!overlay.empty() && Files::IsFile(overlay / path)) return overlay / path;
    // Hiding applies to the package alone; an overlay file of the same path is still found.
    if (!Contains(hiddenInPackage, path) && Files::IsFile(package / path)) return package / path;
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view path) {
    const std::optional<Files::Path> file = Find(path);
    if (!file) return std::nullopt;
    Result<std::string> bytes = Files::Read(*file);
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
}

void UseOverlay(Files::Path folder, std::vector<std::string> hidden) {
    overlay = std::move(folder);
    hiddenInPackage = std::move(hidden);
}

}  // namespace Resources
