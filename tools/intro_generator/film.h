#pragma once

#include <filesystem>

/// Writes three seconds of a pennant in the wind, 4:3, with a chime. Throws when it cannot.
void WriteFilm(const std::filesystem::path& file);
