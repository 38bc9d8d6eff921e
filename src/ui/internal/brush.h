#pragma once

#include <array>
#include <cstdint>

#include "core/color.h"
#include "platform/draw_list.h"
#include "ui/internal/transform.h"
#include "ui/node.h"
#include "ui/picture.h"

namespace ui::internal {

/// One box to draw. Lengths are in the node's units.
struct BoxStyle {
    Color color = kWhite;
    float radius = 0.0f;
    float stroke = 0.0f;  ///< Above 0 only the rim is drawn.
    float blur = 0.0f;
    bool snap = true;  ///< Lays the edges on pixels: sharp, but not for what should glide.
    Picture picture{};
    float sliceBorder = 0.0f;
    float sliceDrawn = 0.0f;
    float filled = 1.0f;
    FillFrom fillFrom = FillFrom::Left;
};

/// Turns shapes in a node's units into the triangles and batches of a draw list.
class Brush {
public:
    /// What a node passes on to its children.
    struct State {
        Transform toWindow;
        Rect clip;  ///< In whole window pixels.
        float opacity = 1.0f;
    };

    explicit Brush(platform::DrawList& list) : list_(list) {}

    State state;

    float PixelsPerUnit() const { return state.toWindow.yAxis.Length(); }

    /// Whether any of the box lies inside the clipping.
    bool Reaches(const Rect& box) const {
        return !state.toWindow.Bounds(box).Overlap(state.clip).Empty();
    }

    void ClipTo(const Rect& box);

    void Box(const Rect& box, const BoxStyle& style);

    /// Upright and as wide as high, so that letters are laid on whole pixels.
    bool SetsLettersOnPixels() const;

    /// `pen` is the point of the baseline at which the character starts.
    void Glyph(platform::FontWeight weight, char32_t character, Vec2 pen, float size, Color color);

    void Triangle(const std::array<Vec2, 3>& points, const std::array<Color, 3>& colors);

private:
    struct Surface;

    Surface SurfaceOf(const Rect& box, const BoxStyle& style) const;
    void Patch(const Surface& surface, const Rect& part, const Rect& texels);
    void NinePatches(const Surface& surface, const BoxStyle& style);
    void Wedge(const Surface& surface, const BoxStyle& style);
    std::array<std::uint8_t, 4> Pack(Color color) const;
    void UseBatch(const Picture& picture);
    void CloseFan(std::uint32_t corners);

    platform::DrawList& list_;
    Rect batchClip_;
};

/// The nearest pixel edge. Halves go up, with a margin: an edge that two boxes share must round
/// the same way for both.
float Snap(float pixel);

platform::PixelRect ToPixels(const Rect& rect);

}  // namespace ui::internal
