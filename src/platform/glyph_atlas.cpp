/*
 * Packs glyph coverage into one square sheet, in shelves that fill from row 0 on. Find answers
 * from a map and, on a miss, has the Font rasterise the glyph and Add place it. Restart empties
 * the sheet, so positions handed out before it no longer hold.
 */
#include "platform/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

/// Empty pixels around each glyph keep its neighbours out of filtered, rotated text.
constexpr int kMargin = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(int side) {
    Restart(side);
}

void GlyphAtlas::Restart(int side) {
    glyphs_.clear();
    side_ = side;
    coverage_.assign(static_cast<std::size_t>(side) * side, 0);
    shelfTop_ = shelfHeight_ = shelfUsed_ = 0;
    full_ = false;
    ++sheet_;
}

AtlasGlyph GlyphAtlas::Find(FontWeight weight, char32_t character, float pixelSize) {
    const auto quarterPixels = static_cast<std::uint64_t>(pixelSize * 4.0f);
    // The character takes the low 32 bits, the weight bit 32, and the size the bits above: 12.25
    // pixels count as 49.
    const std::uint64_t key =
        quarterPixels << 33 | static_cast<std::uint64_t>(weight) << 32 | character;
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    // An empty result is stored too, so a glyph that found no room stays empty until Restart.
    if (isNew) entry->second = Add(Font::Get(weight).Rasterize(character, pixelSize));
    return entry->second;
}

AtlasGlyph GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    // With side 2048 and 2040 columns used, a width of 12 opens a new shelf.
    if (shelfUsed_ + width > side_) {
        shelfTop_ += shelfHeight_;
        shelfHeight_ = shelfUsed_ = 0;
    }
    if (width > side_ || shelfTop_ + height > side_) {
        full_ = true;
        return {};
    }

    const AtlasGlyph glyph{shelfUsed_ + kMargin, shelfTop_ + kMargin, bitmap.width,
                           bitmap.height,        bitmap.left,         bitmap.top};
    for (int row = 0; row < bitmap.height; ++row) {
        std::memcpy(&coverage_[(glyph.y + row) * side_ + glyph.x],
                    &bitmap.coverage[row * bitmap.width], bitmap.width);
    }
    shelfUsed_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    ++revision_;
    return glyph;
}

}  // namespace platform
