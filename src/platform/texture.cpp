/*
 * Turns encoded pictures into pixels, writes pixels as PNG, and holds those that the renderer
 * draws. Bitmaps come in with straight alpha, and Texture premultiplies them on construction and
 * on Replace. Each Replace raises the revision, by which the renderer notices the change.
 */
#include "platform/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <utility>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Bitmap Premultiply(Bitmap bitmap) {
    // Fits the size to whole pixels, so that the loop ends exactly at the end; spare bytes behind
    // the picture are cut off.
    bitmap.rgba.resize(std::size_t{4} * bitmap.width * bitmap.height);
    std::uint8_t* const end = bitmap.rgba.data() + bitmap.rgba.size();
    for (std::uint8_t* pixel = bitmap.rgba.data(); pixel != end; pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to nearest: 3 at alpha 128 gives (384 + 127) / 255 = 2, not 1.
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
    return bitmap;
}

}  // namespace

std::optional<Bitmap> DecodeBitmap(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    // The 1 makes SDL_image close the stream, even when decoding fails.
    const Surface decoded(IMG_Load_RW(stream, 1), SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                       SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    const std::size_t rowBytes = std::size_t{4} * rgba->w;
    Bitmap bitmap{rgba->w, rgba->h, std::vector<std::uint8_t>(rowBytes * rgba->h)};
    // Copied row by row because a surface may pad its rows, making pitch larger than rowBytes.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(&bitmap.rgba[row * rowBytes],
                    static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch, rowBytes);
    }
    return bitmap;
}

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // SDL wants a writable pointer, but saving only reads.
    auto* pixels = const_cast<std::uint8_t*>(bitmap.rgba.data());
    // The surface borrows the pixels; freeing it leaves the bitmap alone.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 32,
                                           4 * bitmap.width, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Texture::Texture(Bitmap bitmap) : pixels_(Premultiply(std::move(bitmap))) {}

void Texture::Replace(Bitmap bitmap) {
    pixels_ = Premultiply(std::move(bitmap));
    view_.reset();
    ++revision_;
}

void Texture::Replace(std::shared_ptr<const World> view, int width, int height) {
    // Keeps only the size; View() being set tells the renderer to let a camera draw.
    pixels_ = {width, height};
    view_ = std::move(view);
    ++revision_;
}

}  // namespace platform
