#include "ui/internal/layout.h"

#include <algorithm>
#include <cmath>

#include "core/lists.h"
#include "core/numbers.h"
#include "ui/internal/scrollbar.h"
#include "ui/internal/tree.h"

namespace ui::internal {
namespace {

using Members = std::vector<NodeData*>;

bool TakesPartInLayout(const NodeData* child) {
    return child->visible && !child->ignoresLayout;
}

Members MembersOf(const NodeData& parent) {
    return Filter(parent.children, TakesPartInLayout);
}

void SetFrame(NodeData& node, const Rect& frame) {
    node.frame = frame;
    node.frameStamp = Tree::Get().LayoutStamp();
}

Rect Inside(Vec2 size, const Edges& padding) {
    return {padding.left, padding.bottom, size.x - padding.left - padding.right,
            size.y - padding.bottom - padding.top};
}

float Gaps(int count, float spacing) {
    return static_cast<float>(std::max(count - 1, 0)) * spacing;
}

bool HasOwnWidth(const NodeData& node) {
    return node.fitWidth || node.placement.size.x > 0.0f;
}

bool HasOwnHeight(const NodeData& node) {
    return node.fitHeight || node.placement.size.y > 0.0f;
}

float AskedWidth(NodeData* node) {
    if (!node->fitWidth && HasOwnWidth(*node)) return node->placement.size.x;
    return std::max(ContentWidth(*node), node->fitWidth.value_or(0.0f));
}

float AskedHeight(NodeData* node, float width) {
    if (!node->fitHeight && HasOwnHeight(*node)) return node->placement.size.y;
    return std::max(ContentHeight(*node, width), node->fitHeight.value_or(0.0f));
}

float WidthInColumn(NodeData* member, const Stack& column, float room) {
    if (HasOwnWidth(*member)) return AskedWidth(member);
    return column.stretch ? room : std::min(AskedWidth(member), room);
}

/// The members' lengths along a stack. One that grows starts from its own size, not from its
/// content.
template <class Asked>
std::vector<float> Lengths(const Members& members, const Stack& stack, float room,
                           float Vec2::*axis, Asked asked) {
    const auto weight = [&](const NodeData* member) { return stack.share ? 1.0f : member->grow; };
    std::vector<float> lengths = Map(members, [&](NodeData* member) {
        if (stack.share) return 0.0f;
        return member->grow > 0.0f ? std::max(member->placement.size.*axis, 0.0f) : asked(member);
    });
    const float spare = room - Gaps(Count(members), stack.spacing) - Sum(lengths, std::identity());
    const float allWeight = Sum(members, weight);
    if (spare <= 0.0f || allWeight <= 0.0f) return lengths;
    for (int index = 0; index < Count(members); ++index)
        lengths[index] += spare * weight(members[index]) / allWeight;
    return lengths;
}

float Span(const std::vector<float>& lengths, float spacing) {
    return Sum(lengths, std::identity()) + Gaps(Count(lengths), spacing);
}

float Largest(const std::vector<float>& lengths) {
    return MaxBy(lengths, std::identity());
}

struct GridShape {
    int columns = 1;
    Vec2 cell{};
    Vec2 size{};
};

GridShape ShapeOf(const Cells& grid, int count, float room) {
    GridShape shape{grid.columns, grid.size};
    if (shape.columns <= 0) {
        const float pitch = std::max(grid.size.x + grid.spacing.x, 1.0f);
        shape.columns = std::max(FloorToInt((room + grid.spacing.x + 0.01f) / pitch), 1);
    }
    if (shape.cell.x <= 0.0f)
        shape.cell.x =
            (room - Gaps(shape.columns, grid.spacing.x)) / static_cast<float>(shape.columns);
    const int across = std::min(shape.columns, count);
    const int rows = (count + shape.columns - 1) / shape.columns;
    shape.size = {static_cast<float>(across) * shape.cell.x + Gaps(across, grid.spacing.x),
                  static_cast<float>(rows) * shape.cell.y + Gaps(rows, grid.spacing.y)};
    return shape;
}

float InnerWidth(const Members& members, const RowLayout& row) {
    return Span(Map(members, AskedWidth), row.spacing);
}

float InnerWidth(const Members& members, const ColumnLayout&) {
    return Largest(Map(members, AskedWidth));
}

float InnerWidth(const Members& members, const Cells& grid) {
    const int across = grid.columns > 0 ? std::min(grid.columns, Count(members)) : Count(members);
    return static_cast<float>(across) * grid.size.x + Gaps(across, grid.spacing.x);
}

float InnerHeight(const Members& members, const RowLayout& row, float room) {
    const std::vector<float> widths = Lengths(members, row, room, &Vec2::x, AskedWidth);
    float height = 0.0f;
    for (int index = 0; index < Count(members); ++index)
        height = std::max(height, AskedHeight(members[index], widths[index]));
    return height;
}

float InnerHeight(const Members& members, const ColumnLayout& column, float room) {
    const auto asked = [&](NodeData* member) {
        return AskedHeight(member, WidthInColumn(member, column, room));
    };
    return Span(Map(members, asked), column.spacing);
}

float InnerHeight(const Members& members, const Cells& grid, float room) {
    return ShapeOf(grid, Count(members), room).size.y;
}

void Arrange(const Members& members, const RowLayout& row, const Rect& area) {
    const std::vector<float> widths = Lengths(members, row, area.width, &Vec2::x, AskedWidth);
    float x = area.x + (area.width - Span(widths, row.spacing)) * row.align.x;
    for (int index = 0; index < Count(members); ++index) {
        NodeData* member = members[index];
        const float height = row.stretch && !HasOwnHeight(*member)
                                 ? area.height
                                 : AskedHeight(member, widths[index]);
        SetFrame(*member,
                 {x, area.y + (area.height - height) * row.align.y, widths[index], height});
        x += widths[index] + row.spacing;
    }
}

void Arrange(const Members& members, const ColumnLayout& column, const Rect& area) {
    const auto asked = [&](NodeData* member) {
        return AskedHeight(member, WidthInColumn(member, column, area.width));
    };
    const std::vector<float> heights = Lengths(members, column, area.height, &Vec2::y, asked);
    float top =
        area.Top() - (area.height - Span(heights, column.spacing)) * (1.0f - column.align.y);
    for (int index = 0; index < Count(members); ++index) {
        const float width = WidthInColumn(members[index], column, area.width);
        SetFrame(*members[index], {area.x + (area.width - width) * column.align.x,
                                   top - heights[index], width, heights[index]});
        top -= heights[index] + column.spacing;
    }
}

void Arrange(const Members& members, const Cells& grid, const Rect& area) {
    const GridShape shape = ShapeOf(grid, Count(members), area.width);
    const Vec2 corner = area.At(grid.align) - shape.size * grid.align;
    const Vec2 pitch = shape.cell + grid.spacing;
    for (int index = 0; index < Count(members); ++index) {
        const float x = corner.x + static_cast<float>(index % shape.columns) * pitch.x;
        const float top =
            corner.y + shape.size.y - static_cast<float>(index / shape.columns) * pitch.y;
        SetFrame(*members[index], {x, top - shape.cell.y, shape.cell.x, shape.cell.y});
    }
}

Rect AnchoredFrame(NodeData& node, Vec2 parentSize) {
    const Placement& placement = node.placement;
    const Vec2 span = (placement.anchorMax - placement.anchorMin) * parentSize;
    Vec2 size = span + placement.size;
    if (node.fitWidth) size.x = AskedWidth(&node);
    if (node.fitHeight) size.y = AskedHeight(&node, size.x);
    const Vec2 corner =
        placement.anchorMin * parentSize + (span - size) * placement.pivot + placement.position;
    return {corner.x, corner.y, size.x, size.y};
}

float PixelsPerUnit(const CanvasOptions& canvas) {
    return internal::PixelsPerUnit(canvas, Tree::Get().Root().frame.Size());
}

Rect ScrolledFrame(NodeData& content, const Scrolling& scrolling, Vec2 view) {
    const auto askedOrView = [](float asked, float viewSide) {
        return asked > 0.0f ? asked : viewSide;
    };
    Vec2 size = view;
    if (scrolling.options.horizontal) size.x = askedOrView(AskedWidth(&content), view.x);
    if (scrolling.options.vertical) size.y = askedOrView(AskedHeight(&content, size.x), view.y);
    // A list that only scrolls down leaves the strip of its bar free, so the bar never lies over
    // the right edge of its rows. Narrower content can only grow taller, so it stays scrollable.
    const bool showsVerticalBar = scrolling.options.vertical && scrolling.options.scrollbar &&
                                  !scrolling.options.horizontal && size.y > view.y + 0.5f;
    if (showsVerticalBar) {
        size.x = std::max(view.x - kTrackThickness, 0.0f);
        size.y = askedOrView(AskedHeight(&content, size.x), view.y);
    }

    // Scrolling by whole pixels keeps the snapped boxes and letters from shifting against each
    // other.
    const NodeData* canvas = Nearest(&content, &NodeData::canvas);
    const float density = canvas ? PixelsPerUnit(*canvas->canvas) : 1.0f;
    const auto scrolled = [&](float offset, float range) {
        return Clamp(std::round(offset * density) / density, 0.0f, std::max(range, 0.0f));
    };
    return {-scrolled(scrolling.offset.x, size.x - view.x),
            view.y - size.y + scrolled(scrolling.offset.y, size.y - view.y), size.x, size.y};
}

}  // namespace

float PixelsPerUnit(const CanvasOptions& canvas, Vec2 window) {
    const Vec2 ratio{window.x / canvas.reference.x, window.y / canvas.reference.y};
    if (!canvas.match) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1.0f - *canvas.match) * std::pow(ratio.y, *canvas.match);
}

const Rect& FrameOf(NodeData& node) {
    if (!node.parent || node.frameStamp == Tree::Get().LayoutStamp()) return node.frame;
    NodeData& parent = *node.parent;
    const Vec2 room = FrameOf(parent).Size();
    if (node.canvas) {
        const Vec2 size = room / PixelsPerUnit(*node.canvas);
        SetFrame(node, {0.0f, 0.0f, size.x, size.y});
    } else if (parent.scrolling && parent.scrolling->content == node.handle) {
        SetFrame(node, ScrolledFrame(node, *parent.scrolling, room));
    } else if (parent.layout && TakesPartInLayout(&node)) {
        std::visit(
            [&](const auto& layout) {
                Arrange(MembersOf(parent), layout, Inside(room, layout.padding));
            },
            *parent.layout);
    } else {
        SetFrame(node, AnchoredFrame(node, room));
    }
    return node.frame;
}

Transform ToParent(NodeData& node) {
    const Rect& frame = FrameOf(node);
    if (node.canvas) {
        const float density = PixelsPerUnit(*node.canvas);
        return {{density, 0.0f}, {0.0f, density}};
    }
    if (node.rotation == 0.0f && node.scale == Vec2{1.0f, 1.0f})
        return {.origin = {frame.x, frame.y}};

    const float sine = std::sin(node.rotation * kRadiansPerDegree);
    const float cosine = std::cos(node.rotation * kRadiansPerDegree);
    Transform transform{Vec2{cosine, sine} * node.scale.x, Vec2{-sine, cosine} * node.scale.y};
    transform.origin =
        frame.At(node.placement.pivot) - transform.Direction(frame.Size() * node.placement.pivot);
    return transform;
}

Transform ToWindow(NodeData& node) {
    return node.parent ? ToWindow(*node.parent) * ToParent(node) : Transform();
}

float ContentWidth(NodeData& node) {
    if (!node.layout) return node.text ? node.text->NeededWidth() : 0.0f;
    return std::visit(
        [&](const auto& layout) {
            return layout.padding.left + InnerWidth(MembersOf(node), layout) + layout.padding.right;
        },
        *node.layout);
}

float ContentHeight(NodeData& node, float width) {
    if (!node.layout) return node.text ? node.text->NeededHeight(width) : 0.0f;
    return std::visit(
        [&](const auto& layout) {
            const float room = width - layout.padding.left - layout.padding.right;
            return layout.padding.top + InnerHeight(MembersOf(node), layout, room) +
                   layout.padding.bottom;
        },
        *node.layout);
}

}  // namespace ui::internal
