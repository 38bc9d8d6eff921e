/*
 * Checks where nodes end up: anchors, canvas scale, rows, columns, grids and hit testing. Frames
 * are measured from the parent's bottom left corner and screen rectangles from the window's. The
 * expected figures assume a page of 1600 by 900, and reading a frame after a change gives the new
 * layout.
 */
#include <gmock/gmock.h>

#include "tests/ui/support/screen_test.h"
#include "ui/input.h"

namespace {

using ui::Node;
using ui::Rect;
using LayoutTest = ScreenTest;

TEST_F(LayoutTest, AnchorsPivotAndInsetsCountFromTheBottomLeft) {
    const Node box = page.AddGroup("Box").Pin(ui::kTopRight, {-100, -50}, {400, 200});
    // The top right corner sits at 1600 - 100 and 900 - 50, so the box begins at 1500 - 400 = 1100
    // and 850 - 200 = 650.
    EXPECT_EQ(box.Frame(), (Rect{1100, 650, 400, 200}));
    EXPECT_EQ(box.AddGroup("").Frame(), (Rect{0, 0, 400, 200}));
    EXPECT_EQ(box.AddGroup("").Anchor(0.5f, 0, 1, 0.25f).Frame(), (Rect{200, 0, 200, 50}));
    // The insets run left, bottom, right, top: 400 - 10 - 30 = 360 wide and 200 - 20 - 40 = 140
    // high.
    EXPECT_EQ(box.AddGroup("").Pivot(ui::kTopLeft).Inset(10, 20, 30, 40).Frame(),
              (Rect{10, 20, 360, 140}));
    // The strip lies 6 below the top edge at 850, so it begins at 850 - 6 - 40 = 804. The margin
    // of 8 on both sides leaves 384.
    EXPECT_EQ(box.AddGroup("").TopStrip(6, 40, 8).ScreenRect(), (Rect{1108, 804, 384, 40}));
}

TEST_F(LayoutTest, CanvasesScaleWithTheWindow) {
    const Node matched = ui::AddCanvas("Matched", {.reference = {1600, 900}, .match = 0.5f});
    screen.Resize(6400, 900);
    EXPECT_EQ(page.Frame().Size(), (Vec2{6400, 900}));
    // The width is 4 times the reference and the height 1 times. An even match gives the geometric
    // mean, 2, and not the average of 2.5.
    EXPECT_EQ(matched.Frame().Size(), (Vec2{3200, 450}));
    screen.Resize(800, 450);
    EXPECT_EQ(page.AddGroup("").Pin(ui::kBottomLeft, {100, 100}, {50, 50}).ScreenRect(),
              (Rect{50, 50, 25, 25}));
}

TEST_F(LayoutTest, RowsShareSpareRoomAndSkipHiddenAndFreeChildren) {
    const Node row = page.AddGroup("Row").Pin(ui::kBottomLeft, {}, {440, 60});
    row.Row({.spacing = 10, .padding = ui::Edges::All(10), .align = ui::kLeft});
    const Node icon = row.AddGroup("Icon").Size(100, 20);
    row.AddGroup("Hidden").Width(100).Visible(false);
    const Node overlay = row.AddGroup("Overlay").IgnoreLayout();
    const Node narrow = row.AddGroup("Narrow").Grow();
    const Node wide = row.AddGroup("Wide").Grow(2);

    // Inside the padding 420 remain. The icon takes 100 and two gaps take 20, which leaves 300 to
    // share as 100 and 200. The hidden child costs neither width nor a gap.
    EXPECT_EQ(icon.Frame(), (Rect{10, 20, 100, 20}));
    EXPECT_EQ(narrow.Frame(), (Rect{120, 10, 100, 40}));
    EXPECT_EQ(wide.Frame(), (Rect{230, 10, 200, 40}));
    EXPECT_EQ(overlay.Frame(), (Rect{0, 0, 440, 60}));
    narrow.Destroy();
    // With one gap fewer, the remaining child gets 420 - 100 - 10 = 310.
    EXPECT_EQ(wide.Frame(), (Rect{120, 10, 310, 40}));
}

TEST_F(LayoutTest, AFittedColumnFollowsTheWrappingOfItsText) {
    const Node card =
        page.AddGroup("Card").Pin(ui::kTopLeft, {}, {400, 0}).Column({.spacing = 4}).FitHeight();
    card.AddText("Body", "가나다라 마바사아 자차카타", {.size = 20}).Wrap().LineHeight(1.5f);
    const Node footer = card.AddGroup("Footer").Height(16);
    // One line of 20 * 1.5 = 30, the gap of 4 and the footer of 16 make 50. At width 100 the text
    // needs three lines: 90 + 4 + 16 = 110. The top edge stays at 900, so the card grows
    // downwards.
    EXPECT_EQ(card.Frame(), (Rect{0, 850, 400, 50}));
    card.Width(100);
    EXPECT_EQ(card.Frame(), (Rect{0, 790, 100, 110}));
    EXPECT_EQ(footer.Frame(), (Rect{0, 0, 100, 16}));
}

TEST_F(LayoutTest, GridsFillRowByRow) {
    const Node grid = page.AddGroup("Grid").Pin(ui::kTopLeft, {}, {320, 0}).FitHeight();
    grid.Grid({.size = {100, 50}, .spacing = {10, 5}});
    for (int cell = 0; cell < 4; ++cell) grid.AddGroup("Cell");
    // Three cells and two gaps fill the 320 exactly, so the fourth cell starts a second row.
    EXPECT_EQ(grid.Children()[2].Frame(), (Rect{220, 55, 100, 50}));
    EXPECT_EQ(grid.Children()[3].Frame(), (Rect{0, 0, 100, 50}));
    // These settings replace the earlier ones entirely, spacing included. A width of 0 divides the
    // room among the columns: 320 / 2 = 160.
    grid.Grid({.size = {0, 50}, .columns = 2});
    EXPECT_EQ(grid.Children()[3].Frame(), (Rect{160, 0, 160, 50}));
}

TEST_F(LayoutTest, HitsFollowRotationScaleAndClipping) {
    const Node bar =
        page.AddPanel("Bar", kWhite).Anchor(ui::kCenter).Size(200, 20).Rotate(90).Scale(2);
    // Turned and doubled, the bar is 40 wide and 400 high around (800, 450), so it reaches from
    // 250 to 650 in height.
    EXPECT_EQ(ui::NodeAt({800, 640}), bar);
    EXPECT_FALSE(ui::NodeAt({850, 450}));
    const Node window = page.AddGroup("Window").Anchor(ui::kCenter).Size(100, 100).Clip();
    bar.MoveInto(window);
    EXPECT_EQ(ui::NodeAt({800, 490}), bar);
    // The window shows 400 to 500 in height. The bar still extends to this point, but the part cut
    // off takes no hits.
    EXPECT_FALSE(ui::NodeAt({800, 640}));
}

}  // namespace
