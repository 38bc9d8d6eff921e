/*
 * Turns a node into a window onto a taller or wider content node. `MakeScrollView` hangs a
 * `Scrolling` record on the node and registers `Update`, which in each frame carries on a fling,
 * pulls the offset into range, builds the rows in sight and reports a move. The offset setter
 * stores what it is given, and the getter clamps it to `Range`, so callers read a valid offset
 * even before the next update.
 */
#include "ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/numbers.h"
#include "ui/internal/tree.h"

namespace ui {

using internal::NodeData;
using internal::Scrolling;

namespace {

/// What is left of a fling's speed after a second, and the speed at which it ends.
constexpr float kFlingDecay = 0.05f;
constexpr float kSlowestFling = 20.0f;

// Attached to the view by `Rows`. `pitch` is the distance from one row's top to the next, and
// `rows` holds just the rows that exist now, by index.
struct LongList {
    int count = 0;
    float rowHeight = 0.0f;
    float pitch = 0.0f;
    std::function<void(Node, int)> buildRow;
    std::map<int, Node> rows;
};

Scrolling* ScrollingOf(Node node) {
    return node ? node.Data()->scrolling.get() : nullptr;
}

Vec2 Within(Vec2 offset, Vec2 range) {
    return {Clamp(offset.x, 0.0f, range.x), Clamp(offset.y, 0.0f, range.y)};
}

// With a pitch of 50, an offset of 250 and a view 300 high, rows 4 to 11 exist: 5 to 10 are in
// sight, plus one on each side.
void BuildRowsInSight(ScrollView view) {
    LongList* list = view.Attached<LongList>();
    if (!list) return;
    // One row more on each side lets the keyboard step on to it.
    const float top = view.Offset().y;
    const int first = std::max(FloorToInt(top / list->pitch) - 1, 0);
    const int end = std::min(CeilToInt((top + view.Height()) / list->pitch) + 1, list->count);

    const Node content = view.Content();
    std::erase_if(list->rows, [&](const auto& entry) {
        const auto& [index, row] = entry;
        // A row that hangs under another parent is in the middle of a drag. It stays in the map
        // even out of sight, so that it is neither destroyed in hand nor built a second time.
        const bool beingDragged = row && row.Parent() != content;
        if ((index >= first && index < end) || beingDragged) return false;
        row.Destroy();
        return true;
    });
    for (int index = first; index < end; ++index) {
        if (list->rows.contains(index)) continue;
        // Counting from `first` puts a row that comes in at the top before those already there.
        const Node row = content.AddGroup("Row").SiblingIndex(index - first);
        list->rows[index] = row.TopStrip(static_cast<float>(index) * list->pitch, list->rowHeight);
        list->buildRow(row, index);
    }
}

void Update(ScrollView view) {
    Scrolling& scrolling = *ScrollingOf(view);
    if (scrolling.velocity.Length() > kSlowestFling) {
        const float seconds = Scheduler::Main().RealDeltaTime();
        // Copied first, because setting the offset clears the velocity. The power of the frame's
        // time makes the slowing independent of the frame rate: 400 units a second become about 20
        // after one second.
        const Vec2 velocity = scrolling.velocity;
        view.Offset(view.Offset() + velocity * seconds);
        scrolling.velocity = velocity * std::pow(kFlingDecay, seconds);
    }
    scrolling.offset = view.Offset();
    BuildRowsInSight(view);
    // Compares with the last reported offset, so several moves in one frame give one call. The
    // action is copied because it may replace `onScroll` while it runs.
    if (std::exchange(scrolling.reportedOffset, scrolling.offset) != scrolling.offset) {
        if (const auto onScroll = scrolling.onScroll) onScroll(scrolling.offset);
    }
}

/// The shortest move of a window that brings `from`..`to` inside it; the start wins if both cannot.
float MoveToShow(float from, float to, float window) {
    // In a window of 300, a box at 350 to 400 gives 100, one at -40 to 10 gives -40, and one at 20
    // to 70 gives 0.
    return std::min(from, std::max(to - window, 0.0f));
}

}  // namespace

ScrollView MakeScrollView(Node node, const ScrollOptions& options) {
    const ScrollView view(node);
    if (node && !ScrollingOf(node)) {
        // Must exist before the first update, which uses it unchecked. On a node that scrolls
        // already, only the options change.
        node.Data()->scrolling =
            std::make_unique<Scrolling>(Scrolling{.content = node.AddGroup("Content")});
        node.Clip().Hittable(true).OnUpdate([view] { Update(view); });
    }
    internal::Relayout(node, [&](NodeData& changed) { changed.scrolling->options = options; });
    return view;
}

ScrollView ScrollView::Around(Node node) {
    return ScrollView(HandleOf(Nearest(node.Parent().Data(), &NodeData::scrolling)));
}

Node ScrollView::Content() const {
    const Scrolling* scrolling = ScrollingOf(*this);
    return scrolling ? scrolling->content : Node();
}

ScrollView ScrollView::Rows(int count, float rowHeight, float spacing,
                            std::function<void(Node, int)> buildRow) const {
    if (!Content()) return *this;
    LongList& list = Attached<LongList>() ? *Attached<LongList>() : Attach<LongList>();
    for (const auto& [index, row] : list.rows) row.Destroy();
    // A pitch of at least 1 keeps the divisions by it valid.
    list = {count, rowHeight, std::max(rowHeight + spacing, 1.0f), std::move(buildRow)};
    // No spacing follows the last row: 10 rows of 40 with a spacing of 8 need 472.
    Content().Height(static_cast<float>(count) * list.pitch - spacing);
    BuildRowsInSight(*this);
    return *this;
}

Vec2 ScrollView::Range() const {
    const Vec2 excess = Content().Frame().Size() - Frame().Size();
    return {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};
}

Vec2 ScrollView::Offset() const {
    const Scrolling* scrolling = ScrollingOf(*this);
    return scrolling ? Within(scrolling->offset, Range()) : Vec2();
}

ScrollView ScrollView::Offset(Vec2 offset) const {
    Scrolling* scrolling = ScrollingOf(*this);
    if (!scrolling) return *this;
    scrolling->velocity = {};
    if (std::exchange(scrolling->offset, offset) != offset) {
        internal::Tree::Get().InvalidateLayout();
        BuildRowsInSight(*this);
    }
    return *this;
}

float ScrollView::VerticalPosition() const {
    return 1.0f - InverseLerp(0.0f, Range().y, Offset().y);
}

// The inverse of the getter: with a range of 400, position 0.75 is offset 100.
ScrollView ScrollView::VerticalPosition(float position) const {
    return Offset({Offset().x, Lerp(Range().y, 0.0f, position)});
}

ScrollView ScrollView::OnScroll(std::function<void(Vec2)> action) const {
    if (Scrolling* scrolling = ScrollingOf(*this)) scrolling->onScroll = std::move(action);
    return *this;
}

// Goes from the inner view outwards, and measures the node afresh for each view, since the scroll
// before has moved it.
void ScrollIntoView(Node node) {
    for (ScrollView view = ScrollView::Around(node); view; view = ScrollView::Around(view)) {
        const Rect onScreen = node.ScreenRect();
        const Rect box = Rect::Between(view.FromScreen(onScreen.At(kBottomLeft)),
                                       view.FromScreen(onScreen.At(kTopRight)));
        const float height = view.Height();
        // Boxes count up from the bottom but offsets down from the top, hence the flip. In a view
        // 300 high, a box from -50 to -10 lies 310 to 350 below the top and needs a move of 50.
        const Vec2 move{MoveToShow(box.x, box.Right(), view.Width()),
                        MoveToShow(height - box.Top(), height - box.y, height)};
        view.Offset(Within(view.Offset() + move, view.Range()));
    }
}

// `find` is called twice because the rebuild may replace the node.
void KeepScroll(const std::function<Node()>& find, const std::function<void()>& rebuild) {
    const Vec2 offset = ScrollView(find()).Offset();
    rebuild();
    ScrollView(find()).Offset(offset);
}

}  // namespace ui
