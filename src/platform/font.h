#pragma once

#include <cstdint>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform {

enum class FontWeight : std::uint8_t { Regular, Bold };

/// How much of each pixel a character covers, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the left edge.
    int top = 0;   ///< From the baseline up to the top edge.
    std::vector<std::uint8_t> coverage;
};

/// One weight of the packaged Korean face.
class Font {
public:
    /// Opens the font on first use. Throws std::runtime_error when it is not packaged.
    static Font& Get(FontWeight weight);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    bool Has(char32_t character) const;

    /// How far the character moves the pen, as a share of the font size.
    float Advance(char32_t character);

    GlyphBitmap Rasterize(char32_t character, float pixelSize);

private:
    explicit Font(const char* resource);
    float ReadAdvance(char32_t character) const;

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    float pixelSize_ = 0.0f;
    std::vector<float> advances_;
};

}  // namespace platform
