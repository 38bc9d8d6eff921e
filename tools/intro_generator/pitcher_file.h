#pragma once

#include <filesystem>

/// Writes the figure, its skeleton and its delivery as binary glTF. Throws when it cannot.
void WritePitcher(const std::filesystem::path& file);
