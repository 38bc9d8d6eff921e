#pragma once

#include <functional>
#include <string_view>

#include "core/color.h"
#include "core/vec2.h"
#include "ui/node.h"

namespace ui {

struct ScrollOptions {
    bool horizontal = false;
    bool vertical = true;
    float wheelStep = 64.0f;  ///< Units for each notch.
    bool scrollbar = true;    ///< A slim bar over the edge, shown while there is more to see.
    Color scrollbarColor{1.0f, 1.0f, 1.0f, 0.28f};
};

/// A node that shows part of its child "Content" and moves it by wheel, drag and scrollbar.
class ScrollView : public Node {
public:
    ScrollView() = default;
    /// A node that is a scroll view already, such as one found by name.
    explicit ScrollView(Node node) : Node(node) {}

    /// The nearest scroll view above `node`, if any.
    static ScrollView Around(Node node);

    /// Build into this. Along a scrolling axis it is as large as its `Width` or `Height` says, or
    /// else as its row, column or grid needs; across, it is as large as the view.
    Node Content() const;

    /// Makes the content a long list, of which only the rows in sight exist. `buildRow` fills an
    /// empty group. Calling this again rebuilds the rows and keeps the offset.
    ScrollView Rows(int count, float rowHeight, float spacing,
                    std::function<void(Node row, int index)> buildRow) const;

    /// How far the content is scrolled from its left and from its top, in units.
    Vec2 Offset() const;
    ScrollView Offset(Vec2 offset) const;
    /// The largest offset.
    Vec2 Range() const;

    /// 1 at the top and 0 at the end.
    float VerticalPosition() const;
    ScrollView VerticalPosition(float position) const;

    /// Runs once in each frame in which the offset changed.
    ScrollView OnScroll(std::function<void(Vec2 offset)> action) const;
};

/// Turns a placed node, say a panel, into a scroll view.
ScrollView MakeScrollView(Node node, const ScrollOptions& options = {});

/// Scrolls every view around `node` just far enough to show it.
void ScrollIntoView(Node node);

/// Runs `rebuild`, then scrolls the view that `find` now gives as far as the one it gave before.
void KeepScroll(const std::function<Node()>& find, const std::function<void()>& rebuild);

}  // namespace ui
