#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/font.h"

namespace platform {

/// Where a glyph lies in the atlas, and how it sits against the pen.
struct AtlasGlyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

/// One sheet holding every glyph drawn lately, each rasterised at exactly its size on screen.
class GlyphAtlas {
public:
    /// The side a sheet starts with; a page that fills it alone makes the next one larger.
    static constexpr int kFirstSide = 2048;

    explicit GlyphAtlas(int side = kFirstSide);

    /// Adds the glyph on first use. When there is no room it comes back empty and `Full` is set.
    AtlasGlyph Find(FontWeight weight, char32_t character, float pixelSize);

    bool Full() const { return full_; }

    /// Forgets every glyph and starts a sheet of the given side.
    void Restart(int side);

    int Side() const { return side_; }
    const std::uint8_t* Coverage() const { return coverage_.data(); }

    /// Rises with each restart.
    int Sheet() const { return sheet_; }

    /// Rises with each glyph added.
    int Revision() const { return revision_; }

    /// Glyphs fill the sheet shelf by shelf, so only rows from this one on can still change.
    int OpenRow() const { return shelfTop_; }
    int UsedRows() const { return shelfTop_ + shelfHeight_; }

private:
    AtlasGlyph Add(const GlyphBitmap& bitmap);

    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    std::vector<std::uint8_t> coverage_;
    int side_ = 0;
    int sheet_ = 0;
    int revision_ = 0;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int shelfUsed_ = 0;
    bool full_ = false;
};

}  // namespace platform
