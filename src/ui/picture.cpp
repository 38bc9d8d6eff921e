/*
 * Loads packaged pictures through a cache, paints others in code, and collects the paths that gave
 * no picture.
 */
#include "ui/picture.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "core/lists.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/resources.h"

namespace ui {
namespace {

// Holds failures as null too, so a missing file is not looked for again. Its shared pointers keep
// loaded textures alive when no node shows them.
std::map<std::string, Picture, std::less<>> loaded;
std::vector<std::string> missing;

Picture ReadPicture(std::string_view path) {
    const std::optional<std::string> bytes = Resources::Read(fmt::format("{}.png", path));
    if (!bytes) return nullptr;
    std::optional<platform::Bitmap> bitmap = platform::DecodeBitmap(*bytes);
    if (!bitmap) {
        Log::Warning("[Picture] Cannot be decoded / path={}", path);
        return nullptr;
    }
    return std::make_shared<platform::Texture>(std::move(*bitmap));
}

}  // namespace

Picture LoadPicture(std::string_view path) {
    auto entry = loaded.find(path);
    if (entry == loaded.end()) entry = loaded.emplace(path, ReadPicture(path)).first;
    // Runs on cached failures as well, so a path asked for again after TakeMissingPictures is
    // reported again.
    if (!entry->second) AddUnique(missing, entry->first);
    return entry->second;
}

Picture MakePicture(int width, int height, const std::function<Color(int, int)>& pixelAt) {
    platform::Bitmap bitmap{width, height};
    // Starting with a size_t keeps the whole product out of int arithmetic. A picture of 2 by 3
    // takes 24 bytes.
    bitmap.rgba.reserve(std::size_t{4} * width * height);
    // The bitmap begins with the top row while pixelAt counts from the bottom, so y runs
    // downwards.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Color color = pixelAt(x, y);
            for (const float channel : {color.r, color.g, color.b, color.a}) {
                bitmap.rgba.push_back(RoundToInt<std::uint8_t>(channel * 255.0f));
            }
        }
    }
    return std::make_shared<platform::Texture>(std::move(bitmap));
}

std::vector<std::string> TakeMissingPictures() {
    return std::exchange(missing, {});
}

}  // namespace ui
