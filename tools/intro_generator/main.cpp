// Makes the intro's files: a .glb is the pitcher, an .mp4 the film.

#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "core/files.h"
#include "tools/intro_generator/film.h"
#include "tools/intro_generator/pitcher_file.h"

int main(int argc, char** argv) {
    // Without exactly one argument the path is empty and has no extension, so the test below shows
    // the usage. Extensions are matched as written, and .GLB is refused.
    const std::filesystem::path file = argc == 2 ? argv[1] : "";
    if (file.extension() != ".glb" && file.extension() != ".mp4") {
        fmt::print(stderr, "usage: intro_generator pitcher.glb | opening.mp4\n");
        return EXIT_FAILURE;
    }
    // A standard exception from the writer becomes one line with the file's name and a failing
    // exit code.
    try {
        if (!Files::CreateFolders(file.parent_path())) throw std::runtime_error("no folder for it");
        (file.extension() == ".glb" ? WritePitcher : WriteFilm)(file);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", file.string(), error.what());
        return EXIT_FAILURE;
    }
}
