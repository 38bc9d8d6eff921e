/*
 * Works out where a scroll view's bars lie and how far it scrolls when a thumb moves. Each call
 * starts from the view's present size, range and offset, and nothing is kept in between.
 */
#include "ui/internal/scrollbar.h"

#include <algorithm>

#include "ui/internal/layout.h"

namespace ui::internal {
namespace {

constexpr float kShortestThumb = 28.0f;

}  // namespace

bool CanScroll(const NodeData& node, Axis axis) {
    // Half a unit or less does not count as scrollable. This also keeps the range that ScrollbarOf
    // divides by above zero.
    return node.scrolling && ScrollView(node.handle).Range().*axis > 0.5f;
}

std::optional<Scrollbar> ScrollbarOf(NodeData& view, Axis axis) {
    if (!CanScroll(view, axis) || !view.scrolling->options.scrollbar) return std::nullopt;
    const ScrollView scroll(view.handle);
    const Vec2 size = FrameOf(view).Size();
    const float range = scroll.Range().*axis;
    const float room = size.*axis - 2.0f * kScrollbarMargin;
    // With a size and a range of 300, the room is 296, the thumb 296 * 300 / 600 = 148 and its
    // travel 148, so one unit of thumb scrolls about 2.03 units.
    const float length = std::max(room * size.*axis / (size.*axis + range), kShortestThumb);
    const float travel = room - length;
    // A view with no room beyond the shortest thumb shows no bar, which also rules out a division
    // by zero below.
    if (travel <= 0.0f) return std::nullopt;

    const float start = kScrollbarMargin + travel * scroll.Offset().*axis / range;
    if (axis == &Vec2::x) {
        return Scrollbar{{0.0f, 0.0f, size.x, kTrackThickness},
                         {start, kScrollbarMargin, length, kThumbThickness},
                         range / travel};
    }
    // The offset grows downwards while y grows upwards, so the thumb is placed from the top and
    // the ratio is negative.
    const float left = size.x - kTrackThickness;
    return Scrollbar{{left, 0.0f, kTrackThickness, size.y},
                     {left + kScrollbarMargin, size.y - start - length, kThumbThickness, length},
                     -range / travel};
}

Axis ScrollbarAt(NodeData& view, Vec2 local) {
    // In the corner where both tracks cross, the horizontal bar wins because x comes first.
    for (const Axis axis : kAxes) {
        const std::optional<Scrollbar> bar = ScrollbarOf(view, axis);
        if (bar && bar->track.Contains(local)) return axis;
    }
    return nullptr;
}

}  // namespace ui::internal
