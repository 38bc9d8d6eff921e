#include "ui/internal/painter.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "ui/input.h"
#include "ui/internal/brush.h"
#include "ui/internal/keyboard.h"
#include "ui/internal/layout.h"
#include "ui/internal/scrollbar.h"
#include "ui/internal/tree.h"
#include "ui/sketch.h"

namespace ui::internal {
namespace {

constexpr Color kFocusRing{1.0f, 1.0f, 1.0f, 0.85f};
constexpr float kFocusRingWidth = 2.0f;
constexpr int kLargestAtlas = 4096;

Color TintOf(const NodeData& node) {
    if (!node.handlers || !node.handlers->hoveredTint || !node.enabled) return node.look.tint;
    const Pointer& pointer = CurrentPointer();
    if (!pointer.hit.IsWithin(node.handle)) return node.look.tint;
    return pointer.pressed.IsWithin(node.handle) ? *node.handlers->pressedTint
                                                 : *node.handlers->hoveredTint;
}

/// The largest box of the given shape in the middle of `box`.
Rect Fitted(const Rect& box, Vec2 shape) {
    const Vec2 half = shape * (0.5f * std::min(box.width / shape.x, box.height / shape.y));
    return Rect::Between(box.Center() - half, box.Center() + half);
}

Rect BodyBox(const NodeData& node) {
    const Look& look = node.look;
    if (look.circle) return Fitted(node.Box(), {1.0f, 1.0f});
    if (!look.keepAspect || !look.picture) return node.Box();
    return Fitted(node.Box(), {static_cast<float>(look.picture->Width()),
                               static_cast<float>(look.picture->Height())});
}

void PaintBox(Brush& brush, const NodeData& node) {
    const Look& look = node.look;
    if (node.frame.Empty()) return;
    const Rect box = BodyBox(node);
    const BoxStyle shape{.radius = look.circle ? box.width : look.radius, .snap = !look.circle};

    if (look.body == Body::Box || look.picture) {
        BoxStyle body = shape;
        body.color = TintOf(node);
        body.picture = look.picture;
        body.sliceBorder = look.sliceBorder;
        body.sliceDrawn = look.sliceDrawn;
        body.filled = look.filled;
        body.fillFrom = look.fillFrom;
        if (look.shadow.a > 0.0f) {
            // A picture casts its own outline; only a box's shadow can be blurred.
            BoxStyle shadow = body;
            shadow.color = look.shadow.WithAlpha(look.shadow.a * body.color.a);
            shadow.blur = look.picture ? 0.0f : look.shadowBlur;
            brush.Box(
                {box.x + look.shadowOffset.x, box.y + look.shadowOffset.y, box.width, box.height},
                shadow);
        }
        brush.Box(box, body);
    }
    if (look.outlineWidth > 0.0f) {
        BoxStyle outline = shape;
        outline.color = look.outline;
        outline.stroke = look.outlineWidth;
        brush.Box(box, outline);
    }
}

/// Where each letter of a line starts, and after them the end of the line. Each glyph lands on a
/// whole pixel, and rounding each on its own would widen or narrow every gap by a pixel as the
/// line moves: at small sizes a letter then splits off and a space closes up. So a word is laid
/// on pixels as a whole, its letters always at the same offsets from its first, and it starts at
/// its own nearest pixel, or later if that leaves less than its spaces, each rounded to a pixel
/// or more, after the word before. It is pushed on by a pixel at most: pushes that added up would
/// carry a long line out of the box it was measured for.
std::vector<float> LetterPens(const Brush& brush, TextBlock& text, const TextLine& line,
                              float fontSize, float penX) {
    const std::vector<Letter>& letters = text.Letters();
    std::vector<float> pens{penX};
    for (int index = line.begin; index < line.end; ++index)
        pens.push_back(pens.back() + text.Advance(letters[index], fontSize));
    if (!brush.SetsLettersOnPixels()) return pens;

    const Transform& toWindow = brush.state.toWindow;
    const float scale = toWindow.xAxis.x;
    const auto toPixels = [&](float x) { return toWindow.origin.x + x * scale; };
    float nextWord = -std::numeric_limits<float>::infinity();
    std::optional<std::pair<float, float>> word;  // Where it would start, and where it does.
    for (int index = 0; index < Count(pens); ++index) {
        const float ideal = pens[index];
        const bool space =
            line.begin + index < line.end && letters[line.begin + index].character == U' ';
        if (!space && !word) word.emplace(ideal, std::max(Snap(toPixels(ideal)), nextWord));
        const float pixel = word ? word->second + Snap((ideal - word->first) * scale)
                                 : std::max(Snap(toPixels(ideal)), nextWord);
        if (space) {
            word.reset();
            const float spaced = pixel + std::max(Snap((pens[index + 1] - ideal) * scale), 1.0f);
            nextWord =
                std::max(pixel + 1.0f, std::min(spaced, Snap(toPixels(pens[index + 1])) + 1.0f));
        }
        pens[index] = (pixel - toWindow.origin.x) / scale;
    }
    return pens;
}

/// With `ownColors` the colour tags count; a shadow or an outline is all in `color`.
void PaintLetters(Brush& brush, const NodeData& node, const TextLayout& layout, Vec2 shift,
                  Color color, bool ownColors) {
    TextBlock& text = *node.text;
    const std::vector<Letter>& letters = text.Letters();
    const platform::FontWeight weight = text.Settings().weight;
    const int shown = node.look.visibleCharacters;
    for (const TextLine& line : layout.lines) {
        const Vec2 pen = line.pen + shift;
        if (!brush.Reaches(Rect{pen.x, pen.y, line.width, line.size}.Grown(line.size))) continue;
        const std::vector<float> pens = LetterPens(brush, text, line, layout.fontSize, pen.x);
        for (int index = line.begin; index < line.end; ++index) {
            if (shown >= 0 && index >= shown) return;
            const Letter& letter = letters[index];
            const Color ink = ownColors && letter.color
                                  ? letter.color->WithAlpha(letter.color->a * color.a)
                                  : color;
            brush.Glyph(weight, letter.character, {pens[index - line.begin], pen.y},
                        letter.scale * layout.fontSize, ink);
        }
        if (line.ellipsis) brush.Glyph(weight, kEllipsis, {pens.back(), pen.y}, line.size, color);
    }
}

void PaintText(Brush& brush, const NodeData& node) {
    const Look& look = node.look;
    const Color tint = TintOf(node);
    if (tint.a <= 0.0f) return;
    const TextLayout& layout = node.text->LayOut(node.frame.Size());
    const auto paintBehind = [&](Vec2 shift, Color color) {
        PaintLetters(brush, node, layout, shift, color.WithAlpha(color.a * tint.a), false);
    };
    if (look.shadow.a > 0.0f) paintBehind(look.shadowOffset, look.shadow);
    if (look.outlineWidth > 0.0f) {
        const Rect around = Rect().Grown(std::max(look.outlineWidth, 1.0f / brush.PixelsPerUnit()));
        for (const Vec2 corner : {kBottomLeft, kBottomRight, kTopLeft, kTopRight})
            paintBehind(around.At(corner), look.outline);
    }
    PaintLetters(brush, node, layout, {}, tint, true);
}

void PaintScrollbars(Brush& brush, NodeData& view) {
    for (const Axis axis : kAxes) {
        if (const std::optional<Scrollbar> bar = ScrollbarOf(view, axis)) {
            brush.Box(bar->thumb,
                      {.color = view.scrolling->options.scrollbarColor, .radius = kThumbThickness});
        }
    }
}

void PaintNode(Brush& brush, NodeData& node, const NodeData* ringed) {
    if (!node.visible || node.opacity <= 0.0f) return;
    const Brush::State outer = brush.state;
    brush.state.toWindow = outer.toWindow * ToParent(node);
    brush.state.opacity *= node.opacity;

    if (node.text) {
        PaintText(brush, node);
    } else {
        PaintBox(brush, node);
    }
    if (node.clips) brush.ClipTo(node.Box());
    if (!brush.state.clip.Empty()) {
        if (node.draw) {
            Sketch sketch(brush, node.frame.Size());
            node.draw(sketch);
        }
        for (NodeData* child : node.children) PaintNode(brush, *child, ringed);
        if (node.scrolling) PaintScrollbars(brush, node);
        if (&node == ringed) {
            brush.Box(node.Box(),
                      {.color = kFocusRing, .radius = node.look.radius, .stroke = kFocusRingWidth});
        }
    }
    brush.state = outer;
}

void Fill(platform::DrawList& list) {
    NodeData& root = Tree::Get().Root();
    list.size = root.frame.Size();
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    ++list.revision;
    Brush brush(list);
    brush.state.clip = root.frame;
    PaintNode(brush, root, NodeWithFocusRing().Data());
}

}  // namespace

void PaintTree(platform::DrawList& list) {
    Fill(list);
    // A full atlas is mostly glyphs of earlier pages. It grows only if this page alone fills it.
    for (int side = list.glyphs.Side(); list.glyphs.Full() && side <= kLargestAtlas; side *= 2) {
        list.glyphs.Restart(side);
        Fill(list);
    }
}

}  // namespace ui::internal
