/*
 * Answers what a player could see and press by asking the live tree rather than simulating input.
 * Boxes are first cut down to what the clipping ancestors leave, then probed at several points,
 * and each hit is judged by control ownership and drawing order. Reach builds on that by turning
 * to the surrounding scroll view when a node is out of sight. Other questions cover text fit,
 * scale in another window size and backgrounds of labels.
 */
#include "ui/inspect.h"

#include "core/lists.h"
#include "ui/frame.h"
#include "ui/input.h"
#include "ui/internal/layout.h"
#include "ui/internal/scrollbar.h"
#include "ui/internal/tree.h"

namespace ui {

using internal::NodeData;

namespace {

/// Where a box is probed, the middle first: a row's middle may belong to a button inside it.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};

/// Letters may touch the edge of their box by this many units.
constexpr float kSpillTolerance = 1.0f;

// A hidden node takes its whole subtree with it, and a parent comes before its children.
void CollectVisible(const NodeData& node, std::vector<Node>& nodes) {
    if (!node.visible) return;
    nodes.push_back(node.handle);
    for (const NodeData* child : node.children) CollectVisible(*child, nodes);
}

// Only ancestors cut the box, not the node's own clipping. The root has no parent and always cuts,
// which limits the result to the window. With nothing left, width or height is zero or negative,
// which Empty reports.
Rect UnclippedPart(Node node, Rect rect) {
    for (Node above = node.Parent(); above; above = above.Parent()) {
        if (above.Data()->clips || !above.Parent()) rect = rect.Overlap(above.ScreenRect());
    }
    return rect;
}

Rect UnclippedPart(Node node) {
    return UnclippedPart(node, node.ScreenRect());
}

/// Sibling indexes from the root down, which compare in drawing order.
std::vector<int> DrawingOrder(Node node) {
    // Vectors compare element by element with a prefix first, so {0, 2} comes before {0, 2, 1},
    // and that before {0, 3}: a parent is drawn before its children, and they before its next
    // sibling.
    std::vector<int> order;
    for (; node; node = node.Parent()) order.insert(order.begin(), node.SiblingIndex());
    return order;
}

bool PressLandsOn(Node node, Node hit) {
    NodeData* control = Nearest(hit.Data(), &NodeData::IsControl);
    // A press on a button's label still finds the button as its nearest control, while one on
    // another button nested inside it does not.
    if (node.Data()->IsControl()) return control == node.Data();
    if (hit.IsWithin(node)) return true;
    // A node that handles the pointer itself must be hit directly or through a descendant; the
    // looser rules below are for passive nodes.
    if (node.Data()->hittable && node.Data()->handlers) return false;
    const bool sameButton = control && control == Nearest(node.Data(), &NodeData::IsControl);
    // A passive node also counts when it shares the hit's control, or when the hit was drawn
    // earlier and so lies behind it: the pointer went through the node, and nothing in front
    // stopped it.
    return sameButton || DrawingOrder(hit) < DrawingOrder(node);
}

}  // namespace

std::vector<Node> VisibleNodes(Node top) {
    std::vector<Node> nodes;
    if (top.IsVisible()) CollectVisible(*top.Data(), nodes);
    return nodes;
}

std::string PathOf(Node node) {
    // The recursion stops at the root's child, so the root's own name stays out of the path.
    return node.Parent().Parent() ? PathOf(node.Parent()) + '/' + node.Name() : node.Name();
}

std::optional<Vec2> PressPoint(Node node) {
    if (!node.IsVisible()) return std::nullopt;
    const Rect rect = UnclippedPart(node);
    if (rect.Empty()) return std::nullopt;
    // Up to 25 points are tried within the unclipped part, starting at its centre, and the first
    // that lands is returned.
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            if (PressLandsOn(node, NodeAt(rect.At({x, y})))) return rect.At({x, y});
        }
    }
    return std::nullopt;
}

bool InReach(Node node) {
    if (PressPoint(node)) return true;
    const ScrollView view = ScrollView::Around(node);
    // A node that is in sight but covered does not qualify, since scrolling is considered only
    // when clipping leaves nothing of its box. The view itself must then be in reach, which
    // handles views nested in views.
    const bool scrolledAway =
        node.IsVisible() && !node.Frame().Empty() && UnclippedPart(node).Empty();
    return scrolledAway && view && !Nearest(node.Data(), &NodeData::passesThrough) && InReach(view);
}

bool Supports(Node node, Operation operation) {
    const NodeData* data = node.Data();
    if (!data) return false;
    switch (operation) {
        case Operation::Click:
            return data->IsButton();
        case Operation::Type:
            return data->field;
        case Operation::Drag:
            return data->handlers && data->handlers->drag;
        case Operation::Drop:
            return data->handlers && data->handlers->drop;
        case Operation::Scroll:
            return CanScroll(*data, &Vec2::x) || CanScroll(*data, &Vec2::y);
    }
    return false;
}

TextFit FitOf(Node text) {
    if (!text || !text.Data()->text) return {};
    internal::TextBlock& block = *text.Data()->text;
    const internal::TextLayout& layout = block.LayOut(text.Frame().Size());
    // The height gets twice the tolerance: in a box 100 by 20, letters spill when wider than 101
    // or taller than 22.
    TextFit fit{
        .fontSize = layout.fontSize,
        .lines = Count(layout.lines),
        .shortened = layout.shortened,
        .ellipsis = Any(layout.lines, &internal::TextLine::ellipsis),
        .spills = layout.bounds.width > layout.box.x + kSpillTolerance ||
                  layout.bounds.height > layout.box.y + 2.0f * kSpillTolerance,
        .ink = UnclippedPart(
            text, Rect::Between(text.ToScreen({layout.bounds.x, layout.bounds.y}),
                                text.ToScreen({layout.bounds.Right(), layout.bounds.Top()})))};
    const platform::Font& font = platform::Font::Get(block.Settings().weight);
    // Line breaks are not looked up in the font. A missing character is added at each occurrence,
    // so repeats stay in the list.
    for (const internal::Letter& letter : block.Letters()) {
        if (letter.character != U'\n' && !font.Has(letter.character))
            fit.missingGlyphs += letter.character;
    }
    return fit;
}

Rect UnclippedRect(Node node) {
    return UnclippedPart(node);
}

// The present scale is divided by the canvas's factor for this window and multiplied by that for
// the other: 2 pixels a unit now, with factors 1 and 1.5, gives 3. A node without height counts as
// 1, and without a canvas the window makes no difference.
float PixelsPerUnitIn(Node node, Vec2 window) {
    const float now = node.Height() > 0.0f ? node.ScreenRect().height / node.Height() : 1.0f;
    const NodeData* canvas = Nearest(node.Data(), &NodeData::canvas);
    if (!canvas) return now;
    const CanvasOptions& options = *canvas->canvas;
    return now / internal::PixelsPerUnit(options, WindowSize()) *
           internal::PixelsPerUnit(options, window);
}

bool BacksALabel(Node node) {
    const NodeData* data = node.Data();
    if (!data || data->hittable || data->text || data->opacity <= 0.0f) return false;
    if (data->look.body != internal::Body::Box && !data->look.picture) return false;
    // Only direct children count, and a hidden or empty text does not make the node a backing.
    return Any(data->children, [](const NodeData* child) {
        return child->visible && child->text && !child->text->Settings().source.empty();
    });
}

}  // namespace ui
