/*
 * Turns the placement calls into one Placement per node and answers where the node ended up. Calls
 * that change a part of it go through Adjust, and those that describe the whole box replace it
 * through Place. Frame gives the resulting box in the parent's units, and the screen functions
 * convert through ToWindow. Rows, columns and grids are kept as a single layout on the parent.
 */
#include "ui/internal/layout.h"
#include "ui/internal/tree.h"
#include "ui/node.h"

namespace ui {

using internal::NodeData;

namespace {

// Reads the whole placement, changes a part and writes it back, so the other parts survive.
template <class Change>
Node Adjust(Node node, Change change) {
    Placement placement = node.Place();
    change(placement);
    return node.Place(placement);
}

// Each call makes a new layout in place of the former one: a Column after a Row leaves only the
// column.
Node SetLayout(Node node, const internal::ChildLayout& layout) {
    return internal::Relayout(node, [&](NodeData& parent) {
        parent.layout = std::make_unique<internal::ChildLayout>(layout);
    });
}

}  // namespace

Placement Node::Place() const {
    const NodeData* node = Data();
    return node ? node->placement : Placement();
}

Node Node::Place(const Placement& placement) const {
    return SetField(*this, &NodeData::placement, placement);
}

Node Node::Anchor(float x0, float y0, float x1, float y1) const {
    return Adjust(*this, [&](Placement& placement) {
        placement.anchorMin = {x0, y0};
        placement.anchorMax = {x1, y1};
    });
}

Node Node::Anchor(Vec2 point) const {
    return Anchor(point.x, point.y, point.x, point.y);
}

Node Node::Pivot(Vec2 pivot) const {
    return Adjust(*this, [&](Placement& placement) { placement.pivot = pivot; });
}

Node Node::At(Vec2 position) const {
    return Adjust(*this, [&](Placement& placement) { placement.position = position; });
}

Node Node::At(float x, float y) const {
    return At(Vec2{x, y});
}

Node Node::Size(float width, float height) const {
    return Adjust(*this, [&](Placement& placement) { placement.size = {width, height}; });
}

Node Node::Width(float width) const {
    // Takes the other side from the placement and not from Height(), which already includes what
    // the anchors span. For the same reason Width(20) on a node that fills a parent 300 wide makes
    // Width() return 320.
    return Size(width, Place().size.y);
}

Node Node::Height(float height) const {
    return Size(Place().size.x, height);
}

Node Node::Inset(float left, float bottom, float right, float top) const {
    return Adjust(*this, [&](Placement& placement) {
        // The position is that of the pivot, so it depends on the pivot at the time of the call.
        // In a filled parent of 200 by 100 with a centred pivot, Inset(10, 20, 30, 40) gives size
        // (-40, -60) and position (-10, -10): a box 160 by 40 whose lower left corner is at (10,
        // 20).
        placement.size = {-left - right, -bottom - top};
        placement.position = Vec2{left, bottom} + placement.size * placement.pivot;
    });
}

Node Node::Inset(float each) const {
    return Inset(each, each, each, each);
}

Node Node::Pin(Vec2 point, Vec2 position, Vec2 size) const {
    return Place({point, point, point, position, size});
}

Node Node::TopStrip(float distance, float height, float sideInset) const {
    // The anchors span the parent's width, so the size only takes off the insets: a side inset of
    // 10 leaves 280 of 300. They meet in height, where the size is the full height. Down is
    // negative, hence the sign.
    return Place({kTopLeft, kTopRight, kTop, {0.0f, -distance}, {-2.0f * sideInset, height}});
}

Node Node::BottomStrip(float distance, float height, float sideInset) const {
    return Place(
        {kBottomLeft, kBottomRight, kBottom, {0.0f, distance}, {-2.0f * sideInset, height}});
}

Node Node::Rotate(float degrees) const {
    return SetField(*this, &NodeData::rotation, degrees);
}

Node Node::Scale(float x, float y) const {
    return SetField(*this, &NodeData::scale, Vec2{x, y});
}

Node Node::Scale(float factor) const {
    return Scale(factor, factor);
}

Rect Node::Frame() const {
    return *this ? FrameOf(*Data()) : Rect();
}

float Node::Width() const {
    return Frame().width;
}

float Node::Height() const {
    return Frame().height;
}

Rect Node::ScreenRect() const {
    // The upright bounds of the transformed box. A square of 100 units turned by 45 degrees gives
    // about 141 by 141 at one pixel per unit.
    return *this ? ToWindow(*Data()).Bounds({0.0f, 0.0f, Width(), Height()}) : Rect();
}

Vec2 Node::FromScreen(Vec2 pixel) const {
    return *this ? ToWindow(*Data()).Undo(pixel) : Vec2();
}

Vec2 Node::ToScreen(Vec2 local) const {
    return *this ? ToWindow(*Data())(local) : Vec2();
}

Node Node::Row(const Stack& stack) const {
    return SetLayout(*this, internal::RowLayout{stack});
}

Node Node::Column(const Stack& stack) const {
    return SetLayout(*this, internal::ColumnLayout{stack});
}

Node Node::Grid(const Cells& cells) const {
    return SetLayout(*this, cells);
}

Node Node::Grow(float weight) const {
    return SetField(*this, &NodeData::grow, weight);
}

Node Node::IgnoreLayout(bool ignore) const {
    return SetField(*this, &NodeData::ignoresLayout, ignore);
}

Node Node::FitWidth(float atLeast) const {
    // The filled optional is what turns fitting on, so a minimum of 0 is not the same as no
    // fitting.
    return SetField(*this, &NodeData::fitWidth, std::optional(atLeast));
}

Node Node::FitHeight(float atLeast) const {
    return SetField(*this, &NodeData::fitHeight, std::optional(atLeast));
}

float Node::NeededWidth() const {
    return *this ? ContentWidth(*Data()) : 0.0f;
}

float Node::NeededHeight() const {
    // Wrapped text gets higher as it gets narrower, so the height is asked for at the present
    // width.
    return *this ? ContentHeight(*Data(), Width()) : 0.0f;
}

}  // namespace ui
