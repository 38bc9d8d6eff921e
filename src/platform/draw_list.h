#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/vec2.h"
#include "platform/glyph_atlas.h"
#include "platform/texture.h"

namespace platform {

/// What a triangle's colour is multiplied by.
enum class Ink : std::uint32_t { Flat, Glyph, Picture };

/// A rounded box that the renderer cuts a triangle down to, with a smooth edge. All in pixels.
struct Contour {
    Vec2 halfSize;
    float radius = 0.0f;
    float stroke = 0.0f;    ///< Above 0 only a band this wide inside the edge is kept.
    float softness = 0.0f;  ///< The width of the edge; 0 cuts nothing.
};

struct Vertex {
    Vec2 position;  ///< Pixels from the window's bottom left.
    Vec2 texel;     ///< Pixels from the top left of the picture or of the glyph atlas.
    Vec2 local;     ///< Pixels from the contour's centre, along its own axes.
    Contour contour;
    std::array<std::uint8_t, 4> color{};  ///< Premultiplied.
    Ink ink = Ink::Flat;
};

/// Whole pixels from the window's bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// One draw call: boxes, text and at most one picture under the same clipping.
struct Batch {
    PixelRect clip;
    std::shared_ptr<const Texture> picture;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// A whole frame as triangles, back to front.
struct DrawList {
    Vec2 size;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    GlyphAtlas glyphs;
    std::uint64_t revision = 0;  ///< Rises whenever the list is filled anew.
};

}  // namespace platform
