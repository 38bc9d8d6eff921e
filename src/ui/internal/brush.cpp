/*
 * Turns boxes, glyphs and triangles from a node's units into window-space vertices, with indices
 * and batches that tell how to draw them. A drawing method first picks its batch with UseBatch,
 * then appends vertices, then calls CloseFan, which indexes the vertices just added and counts
 * them to the last batch, so that order must hold. Box measures its shape once in SurfaceOf and
 * draws it as one quad, a wedge or nine patches. The transform, clipping and opacity are read from
 * `state` at the time of the call.
 */
#include "ui/internal/brush.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace ui::internal {
namespace {

using platform::Ink;
using platform::Vertex;

// The corners go round the box, so that CloseFan's triangles 0-1-2 and 0-2-3 cover it without
// overlapping.
constexpr Vec2 kCorners[] = {kBottomLeft, kBottomRight, kTopRight, kTopLeft};

/// Larger letters are stretched from this size, so that no glyph floods the atlas.
constexpr float kLargestGlyph = 320.0f;

// Rounds both ends of a side rather than its length, so boxes that touch still touch afterwards.
// From 10.4 with length 20.3, the ends 10.4 and 30.7 go to 10 and 31, which makes the length 21.
Rect Snapped(const Rect& rect) {
    const Vec2 low{Snap(rect.x), Snap(rect.y)};
    const auto side = [](float from, float length, float snappedFrom) {
        // Hairlines keep one thickness wherever they lie, and never vanish.
        return length < 3.0f ? std::max(Snap(length), 1.0f) : Snap(from + length) - snappedFrom;
    };
    return {low.x, low.y, side(rect.x, rect.width, low.x), side(rect.y, rect.height, low.y)};
}

/// The whole picture as a box with y up; its rows are stored from the top.
Rect TexelsOf(const Picture& picture) {
    if (!picture) return {};
    const auto height = static_cast<float>(picture->Height());
    // The negative height turns the picture over: the bottom of a box takes the last row and the
    // top takes row 0.
    return {0.0f, height, static_cast<float>(picture->Width()), -height};
}

// The part stays against the side it is filled from. With x from -50 to 50, a share of 0.25 from
// the right is 25 wide and starts at 25.
Rect FilledPart(Rect box, float share, FillFrom from) {
    const bool sideways = from == FillFrom::Left || from == FillFrom::Right;
    const Vec2 size = box.Size() * (sideways ? Vec2{share, 1.0f} : Vec2{1.0f, share});
    return {from == FillFrom::Right ? box.Right() - size.x : box.x,
            from == FillFrom::Top ? box.Top() - size.y : box.y, size.x, size.y};
}

}  // namespace

float Snap(float pixel) {
    // The extra 0.005 absorbs small float errors: 2.4996 and 2.5 both give 3, where plain rounding
    // would part them.
    return std::floor(pixel + 0.505f);
}

/// A box on screen, measured in pixels from its centre.
struct Brush::Surface {
    // Turns and places the box but does not scale it, since the scale is already in the size of
    // `box`.
    Transform toWindow;
    Rect box;
    Rect shown;  ///< With room for a soft edge, and without what is not filled.
    // What all vertices share: contour, colour and ink. CornerAt copies it and fills in the rest.
    Vertex model;

    /// The corner at `point`, where `part` of the surface shows `texels`.
    Vertex CornerAt(Vec2 point, const Rect& part, const Rect& texels) const {
        Vertex vertex = model;
        vertex.position = toWindow(point);
        vertex.local = point;
        vertex.texel =
            texels.At({(point.x - part.x) / part.width, (point.y - part.y) / part.height});
        return vertex;
    }
};

void Brush::Box(const Rect& box, const BoxStyle& style) {
    if (box.Empty() || style.color.a <= 0.0f || style.filled <= 0.0f ||
        !Reaches(box.Grown(style.blur)))
        return;
    Surface surface = SurfaceOf(box, style);
    // A box that the transform has flattened must stop here, before CornerAt divides by its size.
    if (surface.box.Empty()) return;
    UseBatch(style.picture);
    if (style.filled < 1.0f) {
        if (style.fillFrom == FillFrom::BottomClockwise || style.fillFrom == FillFrom::TopClockwise)
            return Wedge(surface, style);
        // Only the drawn area shrinks. Contour and texels still refer to the full box, so a partly
        // filled bar reveals its picture instead of squeezing it, and keeps its rounding at the
        // full box's corners.
        surface.shown = FilledPart(surface.box, style.filled, style.fillFrom);
    }
    if (style.picture && style.sliceBorder > 0.0f) return NinePatches(surface, style);

    for (const Vec2 corner : kCorners) {
        list_.vertices.push_back(
            surface.CornerAt(surface.shown.At(corner), surface.box, TexelsOf(style.picture)));
    }
    CloseFan(4);
}

Brush::Surface Brush::SurfaceOf(const Rect& box, const BoxStyle& style) const {
    const Transform& toWindow = state.toWindow;
    // A turned box has no edges along the pixel grid, so it is left unsnapped.
    const bool snapped = style.snap && toWindow.Upright();
    Surface surface;
    Vec2 size;
    if (snapped) {
        const Rect pixels = Snapped(toWindow.Bounds(box));
        surface.toWindow.origin = pixels.Center();
        size = pixels.Size();
    } else {
        // The axes are reduced to unit length and their lengths go into the size instead, so that
        // radius, stroke and softness can be given in pixels.
        surface.toWindow = {toWindow.xAxis.Normalized(), toWindow.yAxis.Normalized(),
                            toWindow(box.Center())};
        size = box.Size() * Vec2{toWindow.xAxis.Length(), toWindow.yAxis.Length()};
    }

    const float density = PixelsPerUnit();
    const Vec2 half = size * 0.5f;
    const bool plain =
        snapped && style.radius <= 0.0f && style.stroke <= 0.0f && style.blur <= 0.0f;
    // The radius stops at half the shorter side: 8 pixels on a box of 40 by 10 become 5. A stroke
    // is a whole number of pixels and at least one. A plain snapped box needs no softness because
    // its edges lie on pixels; others get at least one pixel.
    surface.model.contour = {
        .halfSize = half,
        .radius = std::min({style.radius * density, half.x, half.y}),
        .stroke = style.stroke > 0.0f ? std::max(Snap(style.stroke * density), 1.0f) : 0.0f,
        .softness = plain ? 0.0f : std::max(2.0f * style.blur * density, 1.0f)};
    surface.model.color = Pack(style.color);
    surface.model.ink = style.picture ? Ink::Picture : Ink::Flat;
    surface.box = Rect::Between(-half, half);
    // The soft edge lies half inside and half outside the outline, so half of it must be added
    // around the box.
    surface.shown = surface.box.Grown(0.5f * surface.model.contour.softness);
    return surface;
}

// Cuts the part to what is shown but still measures texels over the whole part, so a cut patch is
// not squeezed. Parts without area end here, before CornerAt would divide by their size.
void Brush::Patch(const Surface& surface, const Rect& part, const Rect& texels) {
    const Rect shown = part.Overlap(surface.shown);
    if (shown.Empty()) return;
    for (const Vec2 corner : kCorners)
        list_.vertices.push_back(surface.CornerAt(shown.At(corner), part, texels));
    CloseFan(4);
}

void Brush::NinePatches(const Surface& surface, const BoxStyle& style) {
    const Vec2 half = surface.model.contour.halfSize;
    // Capped at half the box so that opposite rims never overlap. At the cap a middle row or
    // column has no area, and Patch skips it.
    const float rim = std::min({Snap(style.sliceDrawn * PixelsPerUnit()), half.x, half.y});
    const float border = style.sliceBorder;
    const Rect all = TexelsOf(style.picture);
    // With a half width of 50 and a rim of 12 the columns split at -50, -38, 38 and 50; a border
    // of 16 in a picture 48 wide splits it at 0, 16, 32 and 48.
    const float xs[] = {-half.x, rim - half.x, half.x - rim, half.x};
    const float ys[] = {-half.y, rim - half.y, half.y - rim, half.y};
    const float us[] = {0.0f, border, all.width - border, all.width};
    // These fall while `ys` rise, because picture rows count from the top; the texel heights
    // passed to Patch are therefore negative.
    const float vs[] = {all.y, all.y - border, border, 0.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Patch(surface, Rect::Between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                  {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]});
        }
    }
}

/// A fan from the centre with a corner at every eighth of a turn, so that it follows the box's
/// edge.
void Brush::Wedge(const Surface& surface, const BoxStyle& style) {
    const auto addCorner = [&](Vec2 point) {
        list_.vertices.push_back(surface.CornerAt(point, surface.box, TexelsOf(style.picture)));
    };
    const float start = style.fillFrom == FillFrom::TopClockwise ? 0.5f * kPi : -0.5f * kPi;
    // A share of 0.3 gives 2.4 eighths, rounded up to 3. The rays then stand at 0, 1/8, 2/8 and,
    // held back by the minimum below, 0.3 of a turn.
    const int eighths = CeilToInt(8.0f * style.filled);
    addCorner({});
    for (int eighth = 0; eighth <= eighths; ++eighth) {
        // Subtracting turns clockwise, since y points up.
        const float angle =
            start - 2.0f * kPi * std::min(static_cast<float>(eighth) / 8.0f, style.filled);
        const Vec2 ray{std::cos(angle), std::sin(angle)};
        // Dividing by the larger component moves the ray's end from the circle to the square
        // around it: at 45 degrees it becomes (1, 1), the corner of the box.
        addCorner(ray / std::max(std::abs(ray.x), std::abs(ray.y)) * surface.shown.Size() * 0.5f);
    }
    CloseFan(eighths + 2);
}

bool Brush::SetsLettersOnPixels() const {
    const Transform& toWindow = state.toWindow;
    return toWindow.Upright() && toWindow.xAxis.x == toWindow.yAxis.y;
}

void Brush::Glyph(platform::FontWeight weight, char32_t character, Vec2 pen, float size,
                  Color color) {
    const Transform& toWindow = state.toWindow;
    const bool even = SetsLettersOnPixels();
    const float wanted = size * (even ? toWindow.yAxis.y : PixelsPerUnit());
    // Few enough sizes that a zoom or a resize does not rasterise anew in every frame.
    const float step = wanted < 24.0f ? 0.5f : 1.0f;
    // A wanted 13.3 becomes 13.5, and 30.4 becomes 30.
    const float pixelSize = Clamp(Snap(wanted / step) * step, 1.0f, kLargestGlyph);
    const platform::AtlasGlyph glyph = list_.glyphs.Find(weight, character, pixelSize);
    if (glyph.width == 0) return;

    Transform place{.origin = toWindow(pen)};
    float margin = 0.0f;
    if (even && wanted <= kLargestGlyph) {
        // One texel covers one pixel here, so the pen must sit on a whole pixel to keep the letter
        // sharp.
        place.origin = {Snap(place.origin.x), Snap(place.origin.y)};
    } else {
        // Scales from the rasterised size to the wanted one: with 640 wanted and 320 rasterised,
        // each texel covers two pixels.
        place.xAxis = toWindow.xAxis * (size / pixelSize);
        place.yAxis = toWindow.yAxis * (size / pixelSize);
        margin = 0.5f;
    }

    UseBatch(nullptr);
    const Rect ink =
        Rect{static_cast<float>(glyph.left), static_cast<float>(glyph.top - glyph.height),
             static_cast<float>(glyph.width), static_cast<float>(glyph.height)}
            .Grown(margin);
    // Where the pen lies in the atlas, possibly outside the glyph's own texels. Adding a point
    // with its y negated, as atlas rows run downward, leads from the glyph's left top to exactly
    // (x, y).
    const Vec2 texelAtPen{static_cast<float>(glyph.x - glyph.left),
                          static_cast<float>(glyph.y + glyph.top)};
    Vertex vertex{.color = Pack(color), .ink = Ink::Glyph};
    for (const Vec2 corner : kCorners) {
        const Vec2 point = ink.At(corner);
        vertex.position = place(point);
        vertex.texel = texelAtPen + Vec2{point.x, -point.y};
        list_.vertices.push_back(vertex);
    }
    CloseFan(4);
}

void Brush::Triangle(const std::array<Vec2, 3>& points, const std::array<Color, 3>& colors) {
    UseBatch(nullptr);
    for (std::size_t corner = 0; corner < 3; ++corner) {
        list_.vertices.push_back(
            {.position = state.toWindow(points[corner]), .color = Pack(colors[corner])});
    }
    CloseFan(3);
}

// Colours are multiplied by alpha. With alpha 0.5 and opacity 0.5, full red gives 0.25 * 255 +
// 0.5, cut to 64, and byte(1) gives the same for alpha itself. Opacity is not clamped, so it must
// lie between 0 and 1 to fit a byte.
std::array<std::uint8_t, 4> Brush::Pack(Color color) const {
    const float alpha = Clamp01(color.a) * state.opacity;
    const auto byte = [&](float channel) {
        return static_cast<std::uint8_t>(Clamp01(channel) * alpha * 255.0f + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1.0f)};
}

/// Goes on with the open batch unless the clipping differs or it holds another picture.
void Brush::UseBatch(const Picture& picture) {
    if (!list_.batches.empty() && batchClip_ == state.clip) {
        platform::Batch& open = list_.batches.back();
        // Shapes without a picture fit into a batch with any picture, and a batch still without
        // one can take on the first that comes. This keeps text and flat boxes from splitting
        // batches.
        if (!picture || open.picture == picture) return;
        if (!open.picture) {
            open.picture = picture;
            return;
        }
    }
    batchClip_ = state.clip;
    list_.batches.push_back({.clip = ToPixels(state.clip),
                             .picture = picture,
                             .firstIndex = static_cast<std::uint32_t>(list_.indices.size())});
}

/// Makes triangles of the last vertices, all sharing the first of them.
void Brush::CloseFan(std::uint32_t corners) {
    // `corners` must be at least 3 and match the vertices just added. Four corners from vertex 8
    // give 8-9-10 and 8-10-11, six indices in all.
    const auto first = static_cast<std::uint32_t>(list_.vertices.size()) - corners;
    for (std::uint32_t corner = first + 1; corner + 1 < first + corners; ++corner) {
        list_.indices.push_back(first);
        list_.indices.push_back(corner);
        list_.indices.push_back(corner + 1);
    }
    list_.batches.back().indexCount += 3 * (corners - 2);
}

void Brush::ClipTo(const Rect& box) {
    // An empty box is caught first because Snapped would widen it to one pixel. Otherwise the
    // clipping can only shrink.
    state.clip = box.Empty() ? Rect() : state.clip.Overlap(Snapped(state.toWindow.Bounds(box)));
}

platform::PixelRect ToPixels(const Rect& rect) {
    return {RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width),
            RoundToInt(rect.height)};
}

}  // namespace ui::internal
