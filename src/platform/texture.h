#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

struct World;

/// 8-bit RGBA pixels with straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// The pixels of a PNG or JPEG file; nothing when the bytes are no picture.
std::optional<Bitmap> DecodeBitmap(std::string_view bytes);

/// Writes a PNG file and tells whether that worked.
[[nodiscard]] bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

/// Pixels to draw with. Needs no window: the renderer uploads them when they are first drawn.
class Texture {
public:
    explicit Texture(Bitmap bitmap);

    /// Shows other pixels from now on; cheap enough for every frame of a film.
    void Replace(Bitmap bitmap);

    /// Shows what the world's camera sees from now on. Only the renderer ever has those pixels.
    void Replace(std::shared_ptr<const World> view, int width, int height);
    const World* View() const { return view_.get(); }

    int Width() const { return pixels_.width; }
    int Height() const { return pixels_.height; }

    /// The pixels with their colours multiplied by alpha, so that filtering leaves no dark fringe.
    const std::uint8_t* Premultiplied() const { return pixels_.rgba.data(); }

    /// How often the pixels were replaced.
    int Revision() const { return revision_; }

private:
    Bitmap pixels_;
    std::shared_ptr<const World> view_;
    int revision_ = 0;
};

}  // namespace platform
