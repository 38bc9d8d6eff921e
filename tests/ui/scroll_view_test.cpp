/*
 * Drives scroll views with wheel, drag, fling and scrollbar, and checks the offsets they come to.
 * The shared view is 300 by 200 with its lower left corner at (100, 100), and its rows are 50
 * high, so the expected offsets follow by simple sums. Rows record their clicks in one list, which
 * shows whether a gesture was taken for a click.
 */
#include "ui/scroll_view.h"

#include <gmock/gmock.h>

#include "tests/ui/support/screen_test.h"
#include "ui/input.h"

namespace {

using testing::ElementsAre;
using ui::Node;
using ui::ScrollView;

class ScrollViewTest : public ScreenTest {
protected:
    void FillRow(Node row, int index) {
        row.OnClick([this, index] { clicked.push_back(index); })
            .AddText("Name", fmt::format("선수 {}", index));
    }

    // Numbering starts at 0 on every call, so a second call adds rows whose names are already
    // there.
    void AddRows(int count) {
        for (int index = 0; index < count; ++index)
            FillRow(view.Content().Column().AddGroup("Row").Height(50), index);
    }

    ScrollView view = ui::MakeScrollView(
        page.AddGroup("View").Pin(ui::kBottomLeft, {100, 100}, {300, 200}), {.wheelStep = 30});
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, WheelDragAndScrollbarMoveTheContentWithinItsEnds) {
    AddRows(20);
    screen.Wheel(view, 1);
    screen.Wheel(view, -2);
    // The first notch pushes against the top and changes nothing; the two back move 2 * 30 = 60.
    EXPECT_EQ(view.Offset(), (Vec2{0, 60}));
    screen.DragBy(view, {0, 40});
    screen.RunSeconds(1);
    EXPECT_EQ(view.Offset(), (Vec2{0, 100}));
    screen.ClickAt({395, 101});
    // Twenty rows make 1000, less the 200 in view: 800 is the furthest offset. With one row gone
    // it is 750, and the view has to follow.
    EXPECT_EQ(view.Offset(), (Vec2{0, 800}));
    EXPECT_EQ(view.VerticalPosition(), 0);
    EXPECT_THAT(clicked, testing::IsEmpty());

    view.Content().Children().back().Destroy();
    EXPECT_EQ(view.Offset(), (Vec2{0, 750}));
}

TEST_F(ScrollViewTest, RowsLeaveRoomForTheBarOnlyWhileItShows) {
    AddRows(3);
    EXPECT_EQ(view.Content().Width(), 300);
    AddRows(3);
    const float barRoom = view.Width() - view.Content().Width();
    EXPECT_GT(barRoom, 0);
    // Nothing clickable lies under the bar: a press there moves the list instead.
    EXPECT_LE(view.Content().Children().front().ScreenRect().Right(), 400 - barRoom);
}

TEST_F(ScrollViewTest, AFlungListGlidesToAStop) {
    AddRows(200);
    screen.PressAt({200, 110});
    // The pointer is let go while still moving, 20 pixels a frame. The drag covers only 60, so an
    // offset beyond 200 comes from the glide.
    for (const float y : {130.0f, 150.0f, 170.0f}) screen.MoveTo({200, y});
    screen.Release();
    screen.RunSeconds(3);
    const Vec2 rest = view.Offset();
    EXPECT_GT(rest.y, 200);
    screen.RunSeconds(1);
    EXPECT_EQ(view.Offset(), rest);
}

TEST_F(ScrollViewTest, NestedViewsEachTakeTheirOwnAxis) {
    const ScrollView strip = ui::MakeScrollView(view.Content().AddGroup("Strip").Height(150),
                                                {.horizontal = true, .vertical = false});
    strip.Content().Width(900);
    AddRows(10);
    screen.DragBy(strip, {-60, 4});
    screen.DragBy(strip, {4, 40});
    // Sent directly because Wheel would aim anew and might scroll the strip into view. The outer
    // view gets 40 from the drag and 30 from the notch.
    screen.Send(platform::WheelTurned{{0, -1}});
    EXPECT_EQ(strip.Offset(), (Vec2{60, 0}));
    EXPECT_EQ(view.Offset(), (Vec2{0, 70}));
}

TEST_F(ScrollViewTest, ARowMayLeaveADragToItsList) {
    AddRows(10);
    view.Content().Children()[2].OnDrag({.accepts = [](const ui::Pointer&) { return false; }});
    screen.DragBy("선수 2", {0, 40});
    EXPECT_EQ(view.Offset().y, 40);
}

TEST_F(ScrollViewTest, ALongListBuildsOnlyTheRowsInSight) {
    const auto buildRow = [this](Node row, int index) { FillRow(row, index); };
    view.Rows(500, 48, 2, buildRow);
    screen.Click("선수 321");
    EXPECT_THAT(clicked, ElementsAre(321));
    view.Offset({0, 1000});
    // Each row takes 48 + 2 = 50, so 900 puts row 18 at the top and rows 18 to 21 fill the view.
    // One more is built on either side.
    view.Offset({0, 900});
    EXPECT_THAT(screen.Texts(),
                ElementsAre("선수 17", "선수 18", "선수 19", "선수 20", "선수 21", "선수 22"));
    view.Rows(2, 48, 2, buildRow);
    EXPECT_THAT(screen.Texts(), ElementsAre("선수 0", "선수 1"));
}

}  // namespace
